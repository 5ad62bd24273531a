// The game in a window: pelmora [--data-dir DIR] [--size 540x960] [--developer]

#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "app/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/host/LaunchOptions.h"
#include "engine/host/WindowHost.h"

using namespace Pelmora;

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App command("Pelmora: race down the slope, dive, boost and land.", "pelmora");
    LaunchCommandLine commandLine(command, options);
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    // Stands before the window and the game, and is declared before the host, so that the host is
    // destroyed first.
    Runtime runtime({.dataFolder = options.dataFolder, .developer = options.developer, .headless = false});
    std::string error;
    auto host = WindowHost::Open(options, error);
    // No scene has been loaded yet, so a window that fails to open ends the program with status 1
    // and nothing to unwind.
    if (!host) return commandLine.Fail(error);
    StartGame();
    host->Run(runtime);
    return 0;
}
