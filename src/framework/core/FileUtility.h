#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ambrel::Host {

// The application's folders, cached once before the first scene. Tests may set them.
class Application {
public:
    static void CacheRuntimeValues();

    static std::string DataPath();
    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    static std::string StreamingAssetsPath();
    static bool IsBatchMode();

    static void SetDataPath(std::string path);
    static void SetPersistentDataPath(std::string path);
    static void SetTemporaryCachePath(std::string path);
    static void SetStreamingAssetsPath(std::string path);
    static void SetIsBatchMode(bool batchMode);
};

}  // namespace Ambrel::Host

namespace Ambrel::Utility {

enum class TargetDirectory { Global = 0, DataPath = 1, PersistentDataPath = 2, Cache = 3, StreamingAssets = 4 };

// Files by a path relative to one of the application's folders. The streaming assets are read-only: writing, moving
// or deleting there is refused with an error line. Any thread may use these.
class FileUtility {
public:
    using Completion = std::function<void(bool written)>;

    // Global gives the path unchanged; the others join it to their folder.
    static std::string GetGlobalPathToFile(std::string_view relativePath, TargetDirectory targetDirectory);

    static bool FileExists(std::string_view relativePath, TargetDirectory targetDirectory);
    static bool DirectoryExists(std::string_view relativePath, TargetDirectory targetDirectory);
    static std::optional<std::string> ReadTextFile(std::string_view relativePath, TargetDirectory targetDirectory);
    static std::optional<std::vector<std::uint8_t>> ReadBinaryFile(std::string_view relativePath,
                                                                   TargetDirectory targetDirectory);
    // Each makes the folders it needs, and replaces the file whole: beside it, synced, renamed over it.
    static bool WriteTextFile(std::string_view relativePath, std::string_view data, TargetDirectory targetDirectory);
    static bool WriteBinaryFile(std::string_view relativePath, const std::vector<std::uint8_t>& data,
                                TargetDirectory targetDirectory);
    // The same on a worker; the completion runs on the main thread.
    static void WriteTextFileAsync(std::string relativePath, std::string data, TargetDirectory targetDirectory,
                                   Completion completion = {});
    static void WriteBinaryFileAsync(std::string relativePath, std::vector<std::uint8_t> data,
                                     TargetDirectory targetDirectory, Completion completion = {});
    // A missing file is not an error.
    static bool DeleteFile(std::string_view relativePath, TargetDirectory targetDirectory);
    // Nothing when the source is missing; an occupied destination is refused.
    static bool MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                         TargetDirectory targetDirectory);
    static bool CreateDirectory(std::string_view relativePath, TargetDirectory targetDirectory);
    static bool DeleteDirectory(std::string_view relativePath, TargetDirectory targetDirectory);

    // The non-empty parts joined with "/", adding one only where the part before does not end with it.
    static std::string CombinePath(const std::vector<std::string_view>& parts);
    // "file://" before a path without a scheme.
    static std::string FixPathFileProtocol(std::string_view filePath);
};

}  // namespace Ambrel::Utility
