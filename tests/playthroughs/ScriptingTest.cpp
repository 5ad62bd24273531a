/*
 * Drives a played game through text commands and checks two ways a session can end. One test reads
 * the state back after a script and quits; the other gives a bad command to a fresh game and
 * expects an exception plus a reason on the console. The data folder is declared before the game
 * that uses it, so it is destroyed after it.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/PlayedGame.h"
#include "support/TemporaryFolder.h"

namespace Pelmora {
namespace {

TEST(Scripting, AnswersTheStateAndQuitsInTheOrdinaryWay) {
    TemporaryFolder data;
    PlayedGame game(data.Path());
    game.Do("store ppCurrentLevel int 2\nwait 0.5");
    const Json state = game.State();
    EXPECT_NE(state["scenes"].AsArray(), nullptr);
    EXPECT_TRUE(state["objects"].AsInteger().has_value());
    game.Quit();
}

TEST(Scripting, AFailingCommandEndsTheGameAndSaysWhy) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Reasons are matched as substrings, so "objects is" can leave out the actual count.
    const Case cases[] = {
        {"jump 3", "there is no command \"jump\""},
        {"wait soon", "expected a number of seconds"},
        {"tap buttonNowhere", "there is no control buttonNowhere"},
        {"expect objects 12345", "objects is"},
        {"type \"no field\"", "no text field has the focus"},
        {"key Tab", "there is no key \"Tab\""},
        {"store ppCurrentLevel number 3", "store takes int, float or text"},
        {"drive fast", "drive takes skilled, hold or idle"},
        {"monkey many", "monkey takes a number of steps"},
    };
    for (const Case& test : cases) {
        TemporaryFolder data;
        PlayedGame game(data.Path());
        try {
            game.Do(test.line);
            ADD_FAILURE() << test.line << " did not fail";
        } catch (const std::runtime_error& failure) {
            // The exception is checked for the exit status, the console text for the reason.
            EXPECT_NE(std::string(failure.what()).find("status 1"), std::string::npos) << failure.what();
            EXPECT_NE(game.ConsoleText().find(test.reason), std::string::npos) << test.line << ":\n"
                                                                               << game.ConsoleText();
        }
    }
}

}  // namespace
}  // namespace Pelmora
