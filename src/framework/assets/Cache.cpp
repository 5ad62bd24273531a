/*
 * Stores and finds cache entries directly on disk, with no index in memory, so answers follow what
 * the folders hold at the time of the call. An entry becomes usable in steps: its data is put in
 * place, CreateFileMeta records version and extension, and FindCachedFile then reads the extension
 * back to rebuild the data path. Relative paths go through Resolve before a file is read, written,
 * moved or deleted.
 */
#include "framework/assets/Cache.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/io/FileTimes.h"
#include "engine/io/Files.h"
#include "framework/assets/AssetsUtility.h"
#include "framework/core/Exceptions.h"
#include "framework/core/FileUtility.h"
#include "framework/core/Format.h"
#include "framework/core/Json.h"
#include "framework/core/Log.h"

namespace Ambrel::Assets {
namespace fs = std::filesystem;
namespace {

// The longest extension that a ".meta" may give, dot included.
constexpr std::size_t maximumExtensionLength = 10;

// Since the extension is appended to a base path, letters and digits alone keep the data in the
// same folder as its metadata. ".png" and an empty extension pass; "." and ".tar.gz" do not.
bool IsPlainExtension(std::string_view extension) {
    if (extension.empty()) return true;
    if (extension.size() > maximumExtensionLength || extension[0] != '.' || extension.size() < 2) return false;
    return std::ranges::all_of(extension.substr(1), [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9');
    });
}

fs::path Root() {
    return fs::path(Host::Application::PersistentDataPath());
}

// The full path of a path inside one of the cache's folders, or of the folder itself when `allowFolder`.
std::optional<fs::path> Resolve(std::string_view relativePath, bool allowFolder) {
    // Normalising first folds inner ".." parts, so "Temp/../x" is judged as "x" and refused, while
    // "Temp/a/../b" passes as "Temp/b".
    const fs::path normal = fs::path(relativePath).lexically_normal();
    const auto parts = std::distance(normal.begin(), normal.end());
    // The count is tested before the first part is read, because an empty path has no parts.
    // "Temp" has one part and passes only with `allowFolder`; "Temp/" is refused either way, since
    // its file name is empty.
    const bool inside = !normal.is_absolute() && parts >= (allowFolder ? 1 : 2) &&
                        (*normal.begin() == AssetsUtility::ResourcesRelativePath ||
                         *normal.begin() == AssetsUtility::TemporaryFilesRelativePath) &&
                        std::ranges::none_of(normal, [](const fs::path& part) { return part == ".."; }) &&
                        !normal.filename().empty();
    if (!inside) {
        Log::ErrorFormat("The path '{0}' lies outside the asset cache and is left alone.", relativePath);
        return std::nullopt;
    }
    return Root() / normal;
}

std::string MetaPath(std::string_view basePath) {
    return std::string(basePath) + std::string(Cache::MetaExtension);
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void Remove(const fs::path& path) {
    // A file that is already gone is no error to fs::remove, so only real failures are logged, and
    // the caller carries on after them.
    std::error_code error;
    fs::remove(path, error);
    if (error) Log::ErrorFormat("Could not delete '{0}': {1}", path.string(), error.message());
}

}  // namespace

std::optional<std::string> Cache::FullPath(std::string_view relativePath) {
    const auto full = Resolve(relativePath, false);
    return full ? std::optional(full->string()) : std::nullopt;
}

std::optional<AssetMetadata> Cache::LoadFileMeta(std::string_view basePath) {
    const auto path = Resolve(MetaPath(basePath), false);
    if (!path) return std::nullopt;
    const auto text = Pelmora::Files::Read(path->string());
    // A missing or empty file is the ordinary "not cached" case and stays silent; only text that
    // cannot be used reaches the warning below.
    if (!text || text->empty()) return std::nullopt;
    try {
        auto metadata = Serialization::Json::Json::DeserializeFromString<AssetMetadata>(*text);
        if (metadata && IsPlainExtension(metadata->fileExtension)) return metadata;
    } catch (const std::exception&) {
    }
    Log::WarningFormat("The metadata of the cached file '{0}' is damaged; the file counts as not cached.", basePath);
    return std::nullopt;
}

bool Cache::SaveFileMeta(const AssetMetadata& metadata, std::string_view basePath) {
    const auto path = Resolve(MetaPath(basePath), false);
    // Refuses the extensions that LoadFileMeta would reject, so that an entry is not written only
    // to count as damaged when read.
    return path && IsPlainExtension(metadata.fileExtension) &&
           Pelmora::Files::WriteAtomically(path->string(), Serialization::Json::Json::SerializeToString(metadata));
}

bool Cache::CreateFileMeta(std::string_view basePath, unsigned version, std::string mimeType,
                           std::string fileExtension) {
    // Looks for the data at the bare base path, whereas FindCachedFile looks for it with the
    // extension. With ".png", the entry counts as cached only once the data lies under the
    // extended name; nothing here renames it.
    const auto path = Resolve(basePath, false);
    if (!path || !IsFile(*path)) {
        Exceptions::Throw(
            std::logic_error(Utility::Format("Meta file cannot be created for non existing file: \"{0}\".", basePath)));
        return false;
    }
    return SaveFileMeta({version, std::move(mimeType), std::move(fileExtension)}, basePath);
}

std::optional<std::string> Cache::FindCachedFile(std::string_view basePath) {
    const auto metadata = LoadFileMeta(basePath);
    if (!metadata) return std::nullopt;
    std::string dataPath = std::string(basePath) + metadata->fileExtension;
    const auto full = Resolve(dataPath, false);
    if (!full || !IsFile(*full)) return std::nullopt;
    return dataPath;
}

std::optional<unsigned> Cache::GetFileVersion(std::string_view basePath) {
    // Metadata whose data file is gone gives no version, so such an entry is treated as not
    // cached.
    if (!ContainsFile(basePath)) return std::nullopt;
    return LoadFileMeta(basePath)->fileVersion;
}

bool Cache::IsCachedVersionUpToDate(std::string_view basePath, unsigned requiredVersion) {
    const auto version = GetFileVersion(basePath);
    if (!version) return false;
    if (*version > requiredVersion) {
        Log::WarningFormat(
            "Cached resource '{0}' version is higher than required. It can cause unexpected error in future updates.",
            basePath);
    }
    // With 3 required, a cached 2 is out of date, 3 is up to date, and 4 is accepted after the
    // warning.
    return *version >= requiredVersion;
}

std::optional<std::string> Cache::GetCachedFilePathForUrl(std::string_view remoteUrl, unsigned version,
                                                          bool& isUpToDate) {
    // Set before the early return so that the caller gets a definite value then too. An outdated
    // file still has its path returned: cached 4 with 5 wanted gives the path and false.
    isUpToDate = false;
    const std::string base = AssetsUtility::GetTemporaryBasePathForUrl(remoteUrl);
    const auto metadata = LoadFileMeta(base);
    const auto dataPath = FindCachedFile(base);
    if (!metadata || !dataPath) return std::nullopt;
    if (metadata->fileVersion > version) {
        Log::WarningFormat(
            "Cached resource for URL '{0}' version is higher than required. It can cause unexpected error in future "
            "updates.",
            remoteUrl);
    }
    isUpToDate = metadata->fileVersion >= version;
    return dataPath;
}

void Cache::DeleteFile(std::string_view path, bool deleteEmptyParentDirectories) {
    const auto full = Resolve(path, false);
    if (!full) return;
    // The entry's base path: the path itself, or the path without the extension that its download gave it.
    std::optional<std::string> base;
    if (IsFile(MetaPath(full->string()))) {
        base = std::string(path);
    } else if (const fs::path withoutExtension = fs::path(path).parent_path() / fs::path(path).stem();
               IsFile(Root() / (withoutExtension.string() + std::string(MetaExtension)))) {
        // Reached for a data path: "Temp/banner_123.png" has no "Temp/banner_123.png.meta", but
        // "Temp/banner_123.meta" exists, so "Temp/banner_123" is the base.
        base = withoutExtension.string();
    }
    if (base) {
        // The data goes before the metadata, because only the metadata tells which extension the
        // data file has.
        if (const auto metadata = LoadFileMeta(*base); metadata && !metadata->fileExtension.empty()) {
            if (const auto data = Resolve(*base + metadata->fileExtension, false); data && IsFile(*data)) Remove(*data);
        }
        if (const auto meta = Resolve(MetaPath(*base), false)) Remove(*meta);
        if (const auto bare = Resolve(*base, false); bare && IsFile(*bare)) Remove(*bare);
    }
    // Covers a file without metadata, and a data path whose metadata was damaged and so could not
    // name it. If the steps above removed the file already, the check skips it.
    if (IsFile(*full)) Remove(*full);
    if (deleteEmptyParentDirectories) RemoveEmptyParentDirectories(path);
}

void Cache::RemoveEmptyParentDirectories(std::string_view relativePath) {
    // Starts at the path itself, normally a file just deleted, and climbs: "AssetBundles/ui/hd",
    // "AssetBundles/ui", "AssetBundles". The path is relative, so the climb ends at an empty path
    // before it reaches the persistent data folder.
    for (fs::path part = fs::path(relativePath).lexically_normal(); !part.empty(); part = part.parent_path()) {
        const auto full = Resolve(part.string(), true);
        if (!full) return;
        std::error_code error;
        if (!fs::is_directory(*full, error)) {
            if (error && error != std::errc::no_such_file_or_directory) return;
            continue;
        }
        if (!fs::is_empty(*full, error) || error) {
            if (error) return;
            continue;
        }
        fs::remove(*full, error);
        if (error) return;
    }
}

bool Cache::MoveFile(std::string_view oldBasePath, std::string_view newBasePath) {
    const auto metadata = LoadFileMeta(oldBasePath);
    const auto oldData = FindCachedFile(oldBasePath);
    if (!metadata || !oldData) return false;
    const auto from = Resolve(*oldData, false);
    const auto fromMeta = Resolve(MetaPath(oldBasePath), false);
    const auto to = Resolve(std::string(newBasePath) + metadata->fileExtension, false);
    const auto toMeta = Resolve(MetaPath(newBasePath), false);
    if (!from || !fromMeta || !to || !toMeta) return false;
    std::error_code error;
    // A rename may silently replace an existing file, so both destinations must be free
    // beforehand.
    if (fs::exists(*to, error) || fs::exists(*toMeta, error)) {
        Log::Error("Cannot move file to the occupied path.");
        return false;
    }
    // A failure here needs no check of its own: the rename then fails for want of the folder and
    // sets `error` again.
    fs::create_directories(to->parent_path(), error);
    fs::rename(*from, *to, error);
    // The metadata follows only after the data has moved. Between the two renames neither base
    // path counts as cached, as each lacks one of its two files.
    if (!error) fs::rename(*fromMeta, *toMeta, error);
    if (error) Log::ErrorFormat("Could not move '{0}' to '{1}': {2}", oldBasePath, newBasePath, error.message());
    return !error;
}

std::vector<std::string> Cache::GetFilesInDirectory(std::string_view relativePathToSearch) {
    std::vector<std::string> files;
    for (auto& entry : ListEntries(relativePathToSearch)) files.push_back(std::move(entry.dataPath));
    return files;
}

std::vector<Cache::Entry> Cache::ListEntries(std::string_view relativePathToSearch) {
    std::vector<Entry> files;
    const auto folder = Resolve(relativePathToSearch, true);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return files;
    for (fs::recursive_directory_iterator entry(*folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (!entry->is_regular_file(error) || path.extension() != MetaExtension) continue;
        const auto text = Pelmora::Files::Read(path.string());
        if (!text || text->empty()) continue;
        // Only the last extension is dropped, so "Temp/banner.v2_123.meta" gives the base
        // "Temp/banner.v2_123".
        const std::string base = fs::path(path).replace_extension().lexically_relative(Root()).string();
        const auto metadata = LoadFileMeta(base);
        // An entry with damaged metadata is still listed, with its base path as data path. Whether
        // the data exists is not checked.
        files.push_back({base, base + (metadata ? metadata->fileExtension : std::string())});
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::ranges::sort(files, {}, &Entry::basePath);
    return files;
}

std::optional<Pelmora::WallClock::Instant> Cache::GetLastAccessTimeToFile(std::string_view relativePath) {
    const auto full = Resolve(relativePath, false);
    return full ? Pelmora::FileTimes::LastAccess(full->string()) : std::nullopt;
}

void Cache::MarkAccessed(std::string_view relativePath) {
    // The path is used as given, with no extension added, so pass the entry's data path, not its
    // base path.
    if (const auto full = Resolve(relativePath, false)) {
        Pelmora::FileTimes::SetLastAccess(full->string(), Pelmora::WallClock::Now());
    }
}

}  // namespace Ambrel::Assets
