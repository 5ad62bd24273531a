#pragma once

#include <optional>
#include <string>

namespace Pelmora {

// What both programs, the game and the test tool, are started with.
struct LaunchOptions {
    std::string dataFolder;
    int width = 540;  // of the window or the virtual screen, in pixels
    int height = 960;
    bool developer = false;
};

// `$XDG_DATA_HOME/pelmora`, or `~/.local/share/pelmora` where that is not set.
std::string DefaultDataFolder();

// Reads "540x960". Gives nothing for anything else, or for a side outside 64..8192.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);

// Makes the folder and proves that it can be written. Gives the reason when it cannot, in one line.
std::optional<std::string> PrepareDataFolder(const std::string& folder);

}  // namespace Pelmora
