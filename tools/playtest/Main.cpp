// Plays the real game from a script, on a virtual clock and without a window:
//
//     playtest [--data-dir DIR] [--size 540x960] [--fps 60] [--seed 1] [--developer] SCRIPT   (- reads standard input)

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/Format.h"
#include "engine/host/LaunchOptions.h"
#include "playtest/Session.h"

using namespace Pelmora;
using namespace Pelmora::Playtest;

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "playtest: %s\n", line.c_str());
    return 1;
}

// Runs the script line by line, so that standard input can be answered as it goes.
int Play(Session& session, std::istream& script, const std::string& scriptName) {
    std::string text;
    for (int number = 1; std::getline(script, text) && !session.IsOver(); ++number) {
        try {
            if (const auto line = ParseScriptLine(text)) session.Run(*line);
        } catch (const std::exception& error) {
            return Fail(Format("{}:{}: {}", scriptName, number, error.what()));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SessionOptions options;
    options.launch.dataFolder = DefaultDataFolder();
    std::string size = "540x960";
    std::string scriptName;

    CLI::App command("Plays Pelmora from a script.", "playtest");
    command.add_option("--data-dir", options.launch.dataFolder, "where progress and settings are kept");
    command.add_option("--size", size, "the screen's size in pixels, such as 540x960");
    command.add_option("--fps", options.framesPerSecond, "frames a second on the virtual clock")
        ->check(CLI::Range(10, 1000));
    command.add_option("--seed", options.seed, "the seed of the game's chances");
    command.add_flag("--developer", options.launch.developer, "the developer menu and keys");
    command.add_option("SCRIPT", scriptName, "the script, or - for standard input")->required();
    try {
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(command.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        return Fail(std::string(error.what()) + " (see --help)");
    }
    const auto parsedSize = ParseSize(size);
    if (!parsedSize) return Fail("--size takes WIDTHxHEIGHT, such as 540x960, each side from 64 to 8192");
    std::tie(options.launch.width, options.launch.height) = *parsedSize;
    if (const auto problem = PrepareDataFolder(options.launch.dataFolder)) return Fail(*problem);

    std::ifstream file;
    if (scriptName != "-") {
        file.open(scriptName);
        if (!file) return Fail(Format("cannot read {}", scriptName));
    }
    Session session(options);
    return Play(session, scriptName == "-" ? std::cin : file, scriptName);
}
