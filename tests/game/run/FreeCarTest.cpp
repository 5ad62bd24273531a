/*
 * Checks that a player who returns to the game is offered the free car once, and not before the
 * last five minutes of the wait. Time away is played by taking the focus, moving the wall clock
 * and giving the focus back.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/io/StoredSettings.h"
#include "engine/scene/Scenes.h"
#include "game/run/GameManager.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using namespace std::chrono_literals;
using FreeCarTest = EngineTest;

TEST_F(FreeCarTest, ComingBackOffersTheFreeCarFromFiveMinutesBeforeItIsDue) {
    Scenes::Register("Level1", [] {});
    const auto due = WallClock::Now() + 23h + 30min;
    // The due time is stored as text, as the clock's raw tick count.
    StoredSettings::SetText("TimeToUnlockCar", std::to_string(due.time_since_epoch().count()));
    {
        const Construction construction;
        SceneObject::Create("Game Manager").Add<GameManager>();
    }
    RunFrames(1);
    const auto comeBackAfter = [this](std::chrono::minutes away) {
        runtime->SetFocused(false);
        RunFrames(1);
        WallClock::Advance(away);
        runtime->SetFocused(true);
        RunSeconds(1);
    };

    // Of 23 h 30 min this leaves about six minutes, which is too early. The two minutes that
    // follow leave about four, inside the five.
    comeBackAfter(23h + 24min);
    EXPECT_FALSE(Logged("Execute Free Car"));
    EXPECT_EQ(StoredSettings::GetInt("UnlockFirstCar", 1), 1);

    comeBackAfter(2min);
    EXPECT_TRUE(Logged("Execute Free Car"));
    EXPECT_EQ(StoredSettings::GetInt("UnlockFirstCar", 1), 0);

    comeBackAfter(1h);
    EXPECT_EQ(LogCount("Execute Free Car"), 1) << "offered once";
}

}  // namespace
}  // namespace Pelmora
