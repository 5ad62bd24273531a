// The game in a window: pelmora [--data-dir DIR] [--size 540x960] [--developer]

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/host/LaunchOptions.h"
#include "engine/host/WindowHost.h"

using namespace Pelmora;

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "pelmora: %s\n", line.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    options.dataFolder = DefaultDataFolder();
    std::string size = "540x960";

    CLI::App command("Pelmora: race down the slope, dive, boost and land.", "pelmora");
    command.add_option("--data-dir", options.dataFolder, "where progress and settings are kept");
    command.add_option("--size", size, "the window's size in pixels, such as 540x960");
    command.add_flag("--developer", options.developer, "the developer menu and keys");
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
    std::tie(options.width, options.height) = *parsedSize;
    if (const auto problem = PrepareDataFolder(options.dataFolder)) return Fail(*problem);

    Runtime runtime({.dataFolder = options.dataFolder, .developer = options.developer, .headless = false});
    std::string error;
    auto host = WindowHost::Open(options, error);
    if (!host) return Fail(error);
    StartGame();
    host->Run(runtime);
    return 0;
}
