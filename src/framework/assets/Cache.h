#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WallClock.h"
#include "framework/assets/AssetMetadata.h"

namespace Ambrel::Assets {

// The files that the asset service keeps in the persistent data folder, each with a ".meta" file. Paths are relative
// to that folder. An entry is named by its base path ("AssetBundles/ui", "Temp/banner_123"): its metadata lives at the
// base path + ".meta", and its data at the base path + the metadata's fileExtension.
//
// Only paths strictly inside "AssetBundles" or "Temp" are touched: any other path, whatever identifier, address,
// server path or metadata it came from, is refused with an error line. A ".meta" that cannot be read, or whose
// extension is not a plain one such as ".png", counts as missing.
class Cache {
public:
    static constexpr std::string_view MetaExtension = ".meta";

    // The metadata of the entry at `basePath`, or none.
    static std::optional<AssetMetadata> LoadFileMeta(std::string_view basePath);
    static bool SaveFileMeta(const AssetMetadata& metadata, std::string_view basePath);

    // Writes the metadata of the file that was downloaded to `basePath`. False, with an error, when there is no file.
    static bool CreateFileMeta(std::string_view basePath, unsigned version, std::string mimeType,
                               std::string fileExtension);

    // The entry's data path, when both its metadata and its data exist.
    static std::optional<std::string> FindCachedFile(std::string_view basePath);
    static bool ContainsFile(std::string_view basePath) { return FindCachedFile(basePath).has_value(); }
    static std::optional<unsigned> GetFileVersion(std::string_view basePath);

    // Contained, and at least `requiredVersion`; a greater version warns.
    static bool IsCachedVersionUpToDate(std::string_view basePath, unsigned requiredVersion);

    // The cached data of a temporary resource, and whether it is at least `version`; none when it is not cached.
    static std::optional<std::string> GetCachedFilePathForUrl(std::string_view remoteUrl, unsigned version,
                                                              bool& isUpToDate);

    // Deletes an entry by its base path or its data path: the metadata, the data with or without its extension, and
    // when asked the folders that are left empty.
    static void DeleteFile(std::string_view path, bool deleteEmptyParentDirectories);
    static void RemoveEmptyParentDirectories(std::string_view relativePath);

    // Moves a whole entry; nothing when it is not contained, or the destination is occupied.
    static bool MoveFile(std::string_view oldBasePath, std::string_view newBasePath);

    struct Entry {
        std::string basePath;
        std::string dataPath;  // the base path and its extension
    };
    // Each entry below a folder ("AssetBundles") that has metadata with text, in order.
    static std::vector<Entry> ListEntries(std::string_view relativePathToSearch);
    // The data path of each of those.
    static std::vector<std::string> GetFilesInDirectory(std::string_view relativePathToSearch);

    static std::optional<Pelmora::WallClock::Instant> GetLastAccessTimeToFile(std::string_view relativePath);
    // Records that the entry's data was read now, for the retention of temporary files.
    static void MarkAccessed(std::string_view relativePath);

    // The full path of a relative path inside the cache's folders; none, with an error line, outside them.
    static std::optional<std::string> FullPath(std::string_view relativePath);
};

}  // namespace Ambrel::Assets
