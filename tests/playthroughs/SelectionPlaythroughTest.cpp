#include <string>

#include <gtest/gtest.h>

#include "support/PlayedGame.h"
#include "support/TemporaryFolder.h"

namespace Pelmora {
namespace {

std::int64_t Number(const Json& state, const char* field) {
    return state[field].AsInteger().value_or(-1);
}

// A player with some coins, at level 3, buys the next car from its card and then replays the first level from the
// world list, all by touch; a later start keeps both.
TEST(SelectionPlaythrough, BuysACarAndReplaysAnEarlierLevel) {
    TemporaryFolder data;
    {
        PlayedGame game(data.Path());
        game.Do(
            "store _game_vc_Coins text 800\nstore ppCurrentLevel int 3\nstore ppCurrentSelectedLevel int 3\n"
            "until dialog Privacy 10\nmenu");
        game.Do(
            "tap rtButtonCarSelect\nwait 1\ntap \"Container - Car - 1/buttonCarAction\"\nuntil screen Game 5\nwait 1");
        Json state = game.State();
        EXPECT_EQ(Number(state, "car"), 1);
        EXPECT_EQ(Number(state, "coins"), 300);

        game.Do(
            "tap rtButtonWorldSelect\nwait 1\ntap \"Container - Level - 1/buttonLevelAction\"\n"
            "until screen Game 5\nwait 2");
        state = game.State();
        EXPECT_EQ(Number(state, "selectedLevel"), 1);
        EXPECT_EQ(Number(state, "level"), 3);

        // The car screen's back button and the back key both lead back to the menu.
        game.Do("tap rtButtonCarSelect\nwait 1\ntap rtButtonBack\nwait 1\nexpect screen Game");
        game.Do("tap rtButtonWorldSelect\nwait 1\nkey Escape\nwait 1\nexpect screen Game");
    }
    PlayedGame again(data.Path());
    again.Do("menu");
    const Json state = again.State();
    EXPECT_EQ(Number(state, "car"), 1);
    EXPECT_EQ(Number(state, "coins"), 300);
}

}  // namespace
}  // namespace Pelmora
