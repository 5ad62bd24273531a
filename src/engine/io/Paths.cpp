#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Runtime.h"

namespace Pelmora::Paths {

namespace {

namespace fs = std::filesystem;

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The desktop's usual place for an application's data, for when the host names none.
std::string DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return WithoutTrailingSlash(dataHome) + "/pelmora";
    }
    const char* home = std::getenv("HOME");
    return WithoutTrailingSlash(home && *home ? home : ".") + "/.local/share/pelmora";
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
    return DefaultDataFolder();
}

std::string TemporaryCache() {
    return PersistentData() + "/cache";
}

std::string StreamingAssets() {
    return Application() + "/assets/StreamingAssets";
}

}  // namespace Pelmora::Paths
