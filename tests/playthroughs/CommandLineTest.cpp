/*
 * Starts the two built programs, pelmora and playtest, with bad arguments or unusable paths and
 * checks how they fail. RunCommand returns the exit status and the joined output, and the test
 * looks in them for a failure, the name of the mistake and a single line. Both programs are
 * expected in the application folder.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/io/Paths.h"
#include "support/TemporaryFolder.h"

namespace Pelmora {
namespace {

struct Outcome {
    int status = 0;
    std::string output;
};

// Runs a command line through the shell, with its standard error joined to its output.
Outcome RunCommand(const std::string& command) {
    Outcome outcome;
    // popen reads only standard output, so the shell is told to send errors there too.
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    // A line longer than 511 characters arrives in pieces, which appending puts together again.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe)) outcome.output += buffer.data();
    const int status = ::pclose(pipe);
    // An exit code exists only if the process ended normally; otherwise the status becomes -1.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Each of these mistakes gets one line that names it, and a status that is not 0, from both programs.
TEST(CommandLine, AMistakeGetsOneClearLineAndAFailingStatus) {
    TemporaryFolder root;
    // A plain file where a parent folder is needed makes the data folder below it impossible to
    // create.
    std::ofstream(root / "file") << "not a folder";
    const std::string game = Paths::Application() + "/pelmora";
    const std::string tool = Paths::Application() + "/playtest";
    struct Case {
        std::string command;
        std::string says;
    };
    const Case cases[] = {
        {game + " --bogus", "--bogus"},
        {game + " --size 12", "--size"},
        {game + " --data-dir " + (root / "file/pelmora"), "data folder"},
        {"SDL_VIDEODRIVER=dummy " + game + " --data-dir " + (root / "data"), "OpenGL"},
        {tool + " --bogus -", "--bogus"},
        {tool + " --fps 5 -", "--fps"},
        {tool + " --data-dir " + (root / "file/pelmora") + " -", "data folder"},
        {tool + " --data-dir " + (root / "data") + " " + (root / "no-such-script"), "no-such-script"},
    };
    for (const Case& test : cases) {
        const Outcome outcome = RunCommand(test.command);
        EXPECT_NE(outcome.status, 0) << test.command;
        EXPECT_NE(outcome.output.find(test.says), std::string::npos) << test.command << ": " << outcome.output;
        // Counts line ends, so the one line must also be terminated.
        EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1)
            << test.command << ": " << outcome.output;
    }
}

}  // namespace
}  // namespace Pelmora
