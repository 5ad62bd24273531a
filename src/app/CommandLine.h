#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/host/LaunchOptions.h"

namespace Pelmora {

// The options that both programs take, --data-dir, --size and --developer, on a command line that may add its own.
class LaunchCommandLine {
public:
    LaunchCommandLine(CLI::App& command, LaunchOptions& options);

    // Parses the arguments and makes the data folder. Gives the status to end with at once, after help or after a
    // mistake, which it has told in one line on standard error.
    std::optional<int> Parse(int argc, char** argv);

    // Tells a problem in one line, under the program's name, and gives the status to end with.
    int Fail(const std::string& line) const;

private:
    CLI::App& command;
    LaunchOptions& options;
    std::string size = "540x960";
};

}  // namespace Pelmora
