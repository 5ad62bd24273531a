#include <string>

#include <gtest/gtest.h>

#include "support/PlayedGame.h"
#include "support/TemporaryFolder.h"

namespace Pelmora {
namespace {

std::string Text(const Json& state, const char* field) {
    const auto* text = state[field].AsText();
    return text ? *text : "";
}

std::int64_t Number(const Json& state, const char* field) {
    return state[field].AsInteger().value_or(-1);
}

bool Holds(const Json& list, const std::string& wanted) {
    if (const auto* elements = list.AsArray()) {
        for (const Json& element : *elements) {
            if (const auto* text = element.AsText(); text && *text == wanted) return true;
        }
    }
    return false;
}

// A new player's first session, step by step as they would play it, and then the same data folder started again.
TEST(FirstSession, IsPlayedThroughAndKeptAcrossARestart) {
    TemporaryFolder data;
    Json kept;
    {
        PlayedGame game(data.Path());
        game.Do("until dialog Privacy 10\nmenu");
        Json state = game.State();
        EXPECT_EQ(Text(state, "dialog"), "None");
        EXPECT_EQ(Text(state, "screen"), "Game");
        EXPECT_TRUE(game.Shows("Tap to race"));
        EXPECT_EQ(Number(state, "level"), 1);
        EXPECT_EQ(Number(state, "coins"), 0);

        // The start flies over the course and counts down with four cars on the grid, and a skip leads back to the
        // menu as it was.
        game.Do("tap buttonStartGame\nuntil texts 3 10");
        EXPECT_TRUE(game.Shows("3"));
        game.Do("until texts 4th 10\ntap buttonGameSkip\nmenu");
        state = game.State();
        EXPECT_EQ(Number(state, "level"), 1);
        EXPECT_EQ(Number(state, "coins"), 0);

        // A dive timed at the perfect point wins the first level.
        game.Do("drive skilled");
        state = game.State();
        EXPECT_EQ(Text(state, "screen"), "Result");
        const Json& run = state["lastRun"];
        EXPECT_EQ(run["grade"].AsText() ? *run["grade"].AsText() : "", "Perfect");
        EXPECT_EQ(run["finishReached"].AsBool(), true);
        EXPECT_EQ(run["failed"].AsBool(), false);
        EXPECT_GE(Number(run, "place"), 1);
        EXPECT_LE(Number(run, "place"), 4);
        EXPECT_GT(run["seconds"].AsNumber().value_or(0), run["secondsAfterLanding"].AsNumber().value_or(0));
        EXPECT_GT(run["jumpShare"].AsNumber().value_or(0), 0);

        // The result counts its coins up, and continuing pays what it counted and moves on to the next level.
        game.Do("wait 10");
        const Json counted = game.State();
        game.Do("menu");
        state = game.State();
        const auto paid = Number(state, "coins");
        EXPECT_GT(paid, 0);
        EXPECT_TRUE(Holds(counted["texts"], std::to_string(paid))) << counted.Dump();
        EXPECT_EQ(Number(state, "level"), 2);
        EXPECT_EQ(Number(state, "selectedLevel"), 2);
        EXPECT_TRUE(Holds(state["scenes"], "Level2")) << state.Dump();

        // An upgrade is bought with them.
        game.Do("tap \"Scaler - Upgrade - Engine/buttonUpgrade\"\nwait 1");
        state = game.State();
        EXPECT_EQ(Number(state, "engine"), 2);
        EXPECT_LT(Number(state, "coins"), paid);

        // Holding on without a dive falls short of the second level's finish, and leads back to it.
        game.Do("drive hold");
        state = game.State();
        EXPECT_EQ(state["lastRun"]["finishReached"].AsBool(), false);
        EXPECT_EQ(state["lastRun"]["grade"].AsText() ? *state["lastRun"]["grade"].AsText() : "", "Late");
        game.Do("menu");
        kept = game.State();
        EXPECT_EQ(Number(kept, "level"), 2);
        game.Quit();
    }

    // The privacy answer is kept too, so the menu comes back by itself.
    PlayedGame again(data.Path());
    again.Do("until screen Game 10\nwait 3");
    const Json state = again.State();
    EXPECT_EQ(Text(state, "dialog"), "None");
    for (const char* field : {"level", "selectedLevel", "coins", "car", "engine", "boost", "income"}) {
        EXPECT_EQ(Number(state, field), Number(kept, field)) << field;
    }
    EXPECT_TRUE(Holds(state["scenes"], "Level2")) << state.Dump();
    again.Quit();
}

// The finger held on the course drives the car down to the finish; a car left alone stays at the start.
TEST(FirstSession, TheFingerOnTheCourseDrivesTheCar) {
    struct Case {
        const char* finger;
        const char* screen;
    };
    const Case cases[] = {{"press\nwait 40\nrelease", "Result"}, {"wait 40", "Game"}};
    for (const Case& test : cases) {
        TemporaryFolder data;
        PlayedGame game(data.Path());
        game.Do(std::string("menu\ntap buttonStartGame\nwait 5\n") + test.finger);
        const Json state = game.State();
        EXPECT_EQ(Text(state, "screen"), test.screen) << test.finger;
        EXPECT_EQ(state["lastRun"]["finishReached"].AsBool(), std::string(test.screen) == "Result") << test.finger;
        game.Quit();
    }
}

// Random play from several seeds leaves a game that still answers and finds its way back to the menu.
TEST(FirstSession, SurvivesRandomPlay) {
    for (const char* seed : {"1", "2", "3"}) {
        TemporaryFolder data;
        PlayedGame game(data.Path(), {"--seed", seed});
        game.Do("menu\nmonkey 150\nmenu");
        EXPECT_EQ(Text(game.State(), "screen"), "Game") << "seed " << seed;
        game.Quit();
    }
}

}  // namespace
}  // namespace Pelmora
