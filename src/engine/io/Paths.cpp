#include "engine/io/Paths.h"

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/host/LaunchOptions.h"

namespace Pelmora::Paths {

namespace {

namespace fs = std::filesystem;

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string Application() {
    static const std::string folder = [] {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        return error ? fs::current_path().string() : program.parent_path().string();
    }();
    return folder;
}

std::string PersistentData() {
    if (Runtime::Exists()) {
        const std::string& folder = Runtime::Current().Options().dataFolder;
        if (!folder.empty()) return WithoutTrailingSlash(folder);
    }
    // Without a folder the files would land at the root of the disk, so the desktop's usual place stands in.
    return DefaultDataFolder();
}

std::string TemporaryCache() {
    return PersistentData() + "/cache";
}

std::string StreamingAssets() {
    return Application() + "/assets/StreamingAssets";
}

}  // namespace Pelmora::Paths
