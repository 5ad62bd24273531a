/*
 * Finds, reads and lists files by a relative name under two root folders. FindPath tries the roots
 * in order and Read opens what it finds, so a file in the first root hides one of the same name in
 * the second. List merges both roots instead.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <array>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Pelmora::Resources {

namespace {

// The shipped assets come first, then what the build found or made.
std::array<std::string, 2> Roots() {
    const std::string application = Paths::Application();
    return {application + "/assets/", application + "/resources/"};
}

// A name stays below the roots: it is relative and never steps up.
bool IsResourceName(std::string_view name) {
    if (name.starts_with('/')) return false;
    // Whole segments are compared, so "a/../b" is refused and "a..b" passes. An empty name passes
    // too, which lets List take "" for the roots themselves; FindPath refuses it separately.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::optional<std::string> FindPath(std::string_view name) {
    if (name.empty() || !IsResourceName(name)) return std::nullopt;
    for (const std::string& root : Roots()) {
        std::string path = root + std::string(name);
        if (Files::Exists(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view name) {
    const auto path = FindPath(name);
    return path ? Files::Read(*path) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    if (!IsResourceName(folder)) return names;
    for (const std::string& root : Roots()) {
        const auto found = Files::List(root + std::string(folder));
        names.insert(names.end(), found.begin(), found.end());
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbours that are equal, so the sort must come first. A name found in
    // both roots is listed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace Pelmora::Resources
