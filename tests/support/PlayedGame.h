#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace Pelmora {

// The real game in a process of its own, driven through playtest. A command that fails throws, with the game's console
// in its text.
class PlayedGame {
public:
    explicit PlayedGame(const std::string& dataFolder, const std::vector<std::string>& options = {});
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;
    ~PlayedGame();

    // Runs one or more lines of script and waits for them.
    void Do(const std::string& script);
    Json State();

    // Whether one of the visible texts contains `text`.
    bool Shows(const std::string& text);

    // Ends the game in the ordinary way, and throws unless it ended well.
    void Quit();

    // Ends it as a power cut would.
    void Kill();

    std::string ConsoleText() const;

private:
    std::string Ask(const std::string& script);
    int Finish();

    std::string consolePath;
    int process = -1;
    std::FILE* commands = nullptr;
    std::FILE* answers = nullptr;
};

}  // namespace Pelmora
