// Plays the real game from a script, on a virtual clock and without a window:
//
//     playtest [--data-dir DIR] [--size 540x960] [--fps 60] [--seed 1] [--developer] SCRIPT   (- reads standard input)

#include <fstream>
#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Format.h"
#include "playtest/Session.h"

using namespace Pelmora;
using namespace Pelmora::Playtest;

namespace {

// Runs the script line by line, so that standard input can be answered as it goes.
int Play(Session& session, std::istream& script, const std::string& scriptName, const LaunchCommandLine& commandLine) {
    std::string text;
    for (int number = 1; std::getline(script, text) && !session.IsOver(); ++number) {
        try {
            if (const auto line = ParseScriptLine(text)) session.Run(*line);
        } catch (const std::exception& error) {
            return commandLine.Fail(Format("{}:{}: {}", scriptName, number, error.what()));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SessionOptions options;
    std::string scriptName;
    CLI::App command("Plays Pelmora from a script.", "playtest");
    LaunchCommandLine commandLine(command, options.launch);
    command.add_option("--fps", options.framesPerSecond, "frames a second on the virtual clock")
        ->check(CLI::Range(10, 1000));
    command.add_option("--seed", options.seed, "the seed of the game's chances");
    command.add_option("SCRIPT", scriptName, "the script, or - for standard input")->required();
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    std::ifstream file;
    if (scriptName != "-") {
        file.open(scriptName);
        if (!file) return commandLine.Fail(Format("cannot read {}", scriptName));
    }
    Session session(options);
    return Play(session, scriptName == "-" ? std::cin : file, scriptName, commandLine);
}
