#include "framework/core/FileUtility.h"

#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadUtility.h"

namespace Ambrel::Host {

namespace {

// Each folder is the engine's until it is cached or set.
struct CachedPaths {
    std::mutex mutex;
    std::optional<std::string> dataPath, persistentDataPath, temporaryCachePath, streamingAssetsPath;
    bool batchMode = false;
};

CachedPaths& Cached() {
    static CachedPaths paths;
    return paths;
}

std::string Get(std::optional<std::string>& cached, std::string (*live)()) {
    std::lock_guard lock(Cached().mutex);
    return cached ? *cached : live();
}

void Set(std::optional<std::string>& cached, std::string path) {
    std::lock_guard lock(Cached().mutex);
    cached = std::move(path);
}

}  // namespace

void Application::CacheRuntimeValues() {
    SetDataPath(Pelmora::Paths::Application());
    SetPersistentDataPath(Pelmora::Paths::PersistentData());
    SetTemporaryCachePath(Pelmora::Paths::TemporaryCache());
    SetStreamingAssetsPath(Pelmora::Paths::StreamingAssets());
}

std::string Application::DataPath() {
    return Get(Cached().dataPath, &Pelmora::Paths::Application);
}
std::string Application::PersistentDataPath() {
    return Get(Cached().persistentDataPath, &Pelmora::Paths::PersistentData);
}
std::string Application::TemporaryCachePath() {
    return Get(Cached().temporaryCachePath, &Pelmora::Paths::TemporaryCache);
}
std::string Application::StreamingAssetsPath() {
    return Get(Cached().streamingAssetsPath, &Pelmora::Paths::StreamingAssets);
}
bool Application::IsBatchMode() {
    std::lock_guard lock(Cached().mutex);
    return Cached().batchMode;
}

void Application::SetDataPath(std::string path) {
    Set(Cached().dataPath, std::move(path));
}
void Application::SetPersistentDataPath(std::string path) {
    Set(Cached().persistentDataPath, std::move(path));
}
void Application::SetTemporaryCachePath(std::string path) {
    Set(Cached().temporaryCachePath, std::move(path));
}
void Application::SetStreamingAssetsPath(std::string path) {
    Set(Cached().streamingAssetsPath, std::move(path));
}
void Application::SetIsBatchMode(bool batchMode) {
    std::lock_guard lock(Cached().mutex);
    Cached().batchMode = batchMode;
}

}  // namespace Ambrel::Host

namespace Ambrel::Utility {

namespace {

namespace fs = std::filesystem;
using Host::Application;

bool RefusedInStreamingAssets(TargetDirectory target, bool writing) {
    if (target != TargetDirectory::StreamingAssets) return false;
    Log::Error(writing ? "You can't write to Streaming assets in runtime!"
                       : "You can't modify Streaming Assets in runtime!");
    return true;
}

}  // namespace

std::string FileUtility::GetGlobalPathToFile(std::string_view relativePath, TargetDirectory targetDirectory) {
    switch (targetDirectory) {
        case TargetDirectory::Global: return std::string(relativePath);
        case TargetDirectory::DataPath: return CombinePath({Application::DataPath(), relativePath});
        case TargetDirectory::PersistentDataPath: return CombinePath({Application::PersistentDataPath(), relativePath});
        case TargetDirectory::Cache: return CombinePath({Application::TemporaryCachePath(), relativePath});
        case TargetDirectory::StreamingAssets: return CombinePath({Application::StreamingAssetsPath(), relativePath});
    }
    throw std::out_of_range("targetDirectory");
}

bool FileUtility::FileExists(std::string_view relativePath, TargetDirectory targetDirectory) {
    return Pelmora::Files::Exists(GetGlobalPathToFile(relativePath, targetDirectory));
}

bool FileUtility::DirectoryExists(std::string_view relativePath, TargetDirectory targetDirectory) {
    std::error_code error;
    return fs::is_directory(GetGlobalPathToFile(relativePath, targetDirectory), error);
}

std::optional<std::string> FileUtility::ReadTextFile(std::string_view relativePath, TargetDirectory targetDirectory) {
    return Pelmora::Files::Read(GetGlobalPathToFile(relativePath, targetDirectory));
}

std::optional<std::vector<std::uint8_t>> FileUtility::ReadBinaryFile(std::string_view relativePath,
                                                                     TargetDirectory targetDirectory) {
    const auto text = ReadTextFile(relativePath, targetDirectory);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool FileUtility::WriteTextFile(std::string_view relativePath, std::string_view data, TargetDirectory targetDirectory) {
    if (RefusedInStreamingAssets(targetDirectory, true)) return false;
    return Pelmora::Files::WriteAtomically(GetGlobalPathToFile(relativePath, targetDirectory), data);
}

bool FileUtility::WriteBinaryFile(std::string_view relativePath, const std::vector<std::uint8_t>& data,
                                  TargetDirectory targetDirectory) {
    return WriteTextFile(relativePath, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                         targetDirectory);
}

void FileUtility::WriteTextFileAsync(std::string relativePath, std::string data, TargetDirectory targetDirectory,
                                     Completion completion) {
    if (RefusedInStreamingAssets(targetDirectory, true)) {
        if (completion) completion(false);
        return;
    }
    // The folder is settled now, on the calling thread, in case the worker starts after it changes.
    const std::string path = GetGlobalPathToFile(relativePath, targetDirectory);
    ThreadUtility::RunMethodInThread("WriteTextFileAsync", [path, data = std::move(data), completion] {
        const bool written = Pelmora::Files::WriteAtomically(path, data);
        if (completion) ThreadUtility::ExecuteOnMainThread([completion, written] { completion(written); });
    });
}

void FileUtility::WriteBinaryFileAsync(std::string relativePath, std::vector<std::uint8_t> data,
                                       TargetDirectory targetDirectory, Completion completion) {
    WriteTextFileAsync(std::move(relativePath), std::string(data.begin(), data.end()), targetDirectory,
                       std::move(completion));
}

bool FileUtility::DeleteFile(std::string_view relativePath, TargetDirectory targetDirectory) {
    if (RefusedInStreamingAssets(targetDirectory, false)) return false;
    std::error_code error;
    fs::remove(GetGlobalPathToFile(relativePath, targetDirectory), error);
    return !error;
}

bool FileUtility::MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                           TargetDirectory targetDirectory) {
    if (RefusedInStreamingAssets(targetDirectory, false)) return false;
    const fs::path from = GetGlobalPathToFile(oldRelativePath, targetDirectory);
    const fs::path to = GetGlobalPathToFile(newRelativePath, targetDirectory);
    std::error_code error;
    if (!fs::exists(from, error)) return false;
    if (fs::exists(to, error)) {
        Log::Error("Cannot move file to the occupied path.");
        return false;
    }
    if (to.has_parent_path()) fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    return !error;
}

bool FileUtility::CreateDirectory(std::string_view relativePath, TargetDirectory targetDirectory) {
    if (RefusedInStreamingAssets(targetDirectory, true)) return false;
    std::error_code error;
    fs::create_directories(GetGlobalPathToFile(relativePath, targetDirectory), error);
    return !error;
}

bool FileUtility::DeleteDirectory(std::string_view relativePath, TargetDirectory targetDirectory) {
    if (RefusedInStreamingAssets(targetDirectory, false)) return false;
    std::error_code error;
    fs::remove_all(GetGlobalPathToFile(relativePath, targetDirectory), error);
    return !error;
}

std::string FileUtility::CombinePath(const std::vector<std::string_view>& parts) {
    std::string path;
    for (const std::string_view part : parts) {
        if (part.empty()) continue;
        if (!path.empty() && path.back() != '/') path += '/';
        path += part;
    }
    return path;
}

std::string FileUtility::FixPathFileProtocol(std::string_view filePath) {
    if (filePath.find("://") != std::string_view::npos) return std::string(filePath);
    return CombinePath({"file://", filePath});
}

}  // namespace Ambrel::Utility
