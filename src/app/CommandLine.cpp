/*
 * Binds the options to a CLI11 parser, then checks what parsing left in them. The constructor
 * hands the parser references into the options and into this object, so both must stay in place
 * until Parse is done. Parse stops at the first problem.
 */
#include "app/CommandLine.h"

#include <cstdio>

namespace Pelmora {

LaunchCommandLine::LaunchCommandLine(CLI::App& command, LaunchOptions& options) : command(command), options(options) {
    // Set before the option is added, so that a run without --data-dir keeps it.
    options.dataFolder = DefaultDataFolder();
    command.add_option("--data-dir", options.dataFolder, "where progress and settings are kept");
    command.add_option("--size", size, "the screen's size in pixels, such as 540x960");
    command.add_flag("--developer", options.developer, "the developer menu and keys");
}

std::optional<int> LaunchCommandLine::Parse(int argc, char** argv) {
    try {
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help is itself a kind of ParseError in CLI11, so it must be caught first or it would end
        // with status 1.
        std::fputs(command.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        return Fail(std::string(error.what()) + " (see --help)");
    }
    const auto parsedSize = ParseSize(size);
    if (!parsedSize) return Fail("--size takes WIDTHxHEIGHT, such as 540x960, each side from 64 to 8192");
    std::tie(options.width, options.height) = *parsedSize;
    if (const auto problem = PrepareDataFolder(options.dataFolder)) return Fail(*problem);
    return std::nullopt;
}

int LaunchCommandLine::Fail(const std::string& line) const {
    std::fprintf(stderr, "%s: %s\n", command.get_name().c_str(), line.c_str());
    return 1;
}

}  // namespace Pelmora
