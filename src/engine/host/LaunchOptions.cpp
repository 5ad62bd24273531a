/*
 * Works out where the game keeps its data, reads a window size from text and tries out the data
 * folder before the game relies on it. Bad input and failures come back as return values: no size
 * for text that does not parse, and a message for a folder that cannot be used.
 */
#include "engine/host/LaunchOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Format.h"

namespace Pelmora {

namespace {

constexpr int smallestSide = 64;
constexpr int largestSide = 8192;

}  // namespace

std::string DefaultDataFolder() {
    // A variable that is set but empty counts as not set. Without HOME the path starts at the
    // current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/pelmora";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pelmora";
}

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto parts = Split(text, 'x');
    if (parts.size() != 2) return std::nullopt;
    const auto width = ParseInt(parts[0]);
    const auto height = ParseInt(parts[1]);
    // Also false for a part that is no number. With 540x960 both sides pass, while 32x960 fails
    // because 32 is below 64.
    const auto fits = [](std::optional<int> side) { return side && *side >= smallestSide && *side <= largestSide; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return std::pair(*width, *height);
}

std::optional<std::string> PrepareDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Format("cannot make the data folder {}: {}", folder, error.message());

    // Only a real write shows that the folder takes files: permissions alone miss read-only mounts and full disks.
    const std::string probe = folder + "/.write-test";
    {
        std::ofstream file(probe, std::ios::trunc);
        file << "ok";
        // Without the flush the two bytes could still sit in the stream's buffer, and a full disk
        // would go unnoticed by the test below.
        file.flush();
        if (!file) return Format("cannot write to the data folder {}: {}", folder, std::strerror(errno));
    }
    // The block above has closed the file by now. The folder has already passed, so a failed
    // removal does not change the answer.
    std::filesystem::remove(probe, error);
    return std::nullopt;
}

}  // namespace Pelmora
