/*
 * Checks that a result pays its coins once, whichever way the player leaves it: the bonus gauge
 * with its rewarded video, the standard continue or the back key. OpenResult brings up the result
 * screen and replaces the gauge's two video hooks, so that claiming only stores the video's
 * callback and Play later reports the outcome. Between those two moments a test can try other
 * moves, then compare coins, level resets and the current screen.
 */
#include <functional>
#include <string>
#include <vector>

#include "../UiSceneFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/screens/UIScreenResult.h"
#include "ui/game/widgets/UIBonusGaugeController.h"
#include "ui/game/widgets/UIBonusGaugeFillZone.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;

enum class Move { Claim, Continue, BackKey, VideoWatched, VideoFailed };

// The result screen of level 2, where the gauge is on, with a rewarded video that is always ready and whose outcome
// the test gives.
class BonusGaugeTest : public UiSceneTest {
protected:
    // Returns void because the ASSERT macros need it. The levels are saved before Boot so that the
    // interface starts with them, and the hooks are replaced last, once the gauge has been found
    // on the opened screen.
    void OpenResult() {
        SaveDataManager::SetInt(ProjectConstants::ppCurrentLevel, 2);
        SaveDataManager::SetInt(ProjectConstants::ppCurrentSelectedLevel, 2);
        Boot();
        Navigator().ChangeScreen(TamblinUi::Screen::Result);
        RunSeconds(2);
        ASSERT_EQ(Navigator().currentScreen, TamblinUi::Screen::Result);
        ASSERT_TRUE(Panels::result->IsGaugeOn());
        gauge = Panels::result->bonusGauge->Find<UIBonusGaugeController>();
        ASSERT_NE(gauge, nullptr);
        gauge->isVideoReady = [] { return true; };
        // Keeps the callback instead of calling it, so the video stays up until a test plays
        // VideoWatched or VideoFailed.
        gauge->watchVideo = [this](std::function<void(bool)> done) {
            ++videosShown;
            videoOutcome = std::move(done);
        };
    }

    void Play(Move move) {
        switch (move) {
            case Move::Claim: gauge->buttonBonus->onClick.Raise(); break;
            case Move::Continue: Panels::result->StandardContinue(); break;
            case Move::BackKey: InputFeed::KeyDown(Key::Escape); break;
            case Move::VideoWatched:
            case Move::VideoFailed:
                // Without a pending video this does nothing. The exchange empties the member
                // before the call, so one video reports one outcome, and a callback that starts
                // another video can store its own without losing it.
                if (videoOutcome) std::exchange(videoOutcome, nullptr)(move == Move::VideoWatched);
                break;
        }
        RunFrames(2);
    }

    static std::int64_t Coins() { return VirtualCurrencyManager::instance->Get(VcType::Coins); }

    UIBonusGaugeController* gauge = nullptr;
    int videosShown = 0;
    std::function<void(bool)> videoOutcome;
};

TEST_F(BonusGaugeTest, TheGaugeAndTheStandardContinuePayAResultOnce) {
    struct Order {
        const char* name;
        std::vector<Move> moves;
        bool paysBonus;    // the multiplied amount, else the standard coins
        bool paysNothing;  // the video failed
    };
    // A move listed between Claim and the video's outcome is played while the video is up. In the
    // last order the standard continue comes after the failed video and pays nothing, though it
    // pays the total when it comes first.
    const std::vector<Order> orders = {
        {"continue, then claim", {Move::Continue, Move::Claim}, false, false},
        {"claim, then continue and back",
         {Move::Claim, Move::Continue, Move::BackKey, Move::VideoWatched},
         true,
         false},
        {"claim twice", {Move::Claim, Move::Claim, Move::VideoWatched}, true, false},
        {"claim, watched, then continue", {Move::Claim, Move::VideoWatched, Move::Continue}, true, false},
        {"claim, video fails, continue", {Move::Claim, Move::VideoFailed, Move::Continue}, false, true},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        // Each order needs a fresh game, as the previous one has left the result screen;
        // OpenResult then finds the new gauge.
        Restart();
        videosShown = 0;
        OpenResult();
        const std::int64_t before = Coins();
        const int total = Panels::result->TotalCoins();
        int resets = 0;
        const auto counting = Game().onResetLevel.Subscribe([&resets] { ++resets; });
        for (const Move move : order.moves) Play(move);
        RunSeconds(5);
        // With 100 coins before, a total of 20 and a multiplied bonus of 60, the orders end at 100
        // when the video failed, 160 with the bonus and 120 without. The bonus replaces the total
        // and is not added to it.
        const std::int64_t expected =
            order.paysNothing ? before : before + (order.paysBonus ? gauge->vcBonusMultiplied : total);
        EXPECT_EQ(Coins(), expected);
        if (order.paysBonus) {
            // Were the two amounts equal, the coin check could not tell which of them was paid.
            EXPECT_GT(gauge->vcBonusMultiplied, total);
        }
        EXPECT_LE(videosShown, 1);
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(Navigator().currentScreen, TamblinUi::Screen::Game);
    }
}

TEST_F(BonusGaugeTest, NeitherTapNorBackKeyContinuesDuringTheVideoOrTheSecondAfter) {
    OpenResult();
    int resets = 0;
    const auto counting = Game().onResetLevel.Subscribe([&resets] { ++resets; });
    Play(Move::Claim);
    // Three rounds keep the video up for over 3 s, so a continue that was merely delayed by up to
    // a second or two would show as well.
    for (int i = 0; i < 3; ++i) {
        Play(Move::BackKey);
        Play(Move::Continue);
        RunSeconds(1);
    }
    EXPECT_EQ(resets, 0) << "continued while the video was up";
    Play(Move::VideoWatched);
    Play(Move::BackKey);
    RunSeconds(0.8f);
    EXPECT_EQ(resets, 0) << "continued in the second after the video";
    // No input comes after this point: the screen moves on by itself, and a single reset shows
    // that the earlier taps and keys were not stored up to continue again.
    RunSeconds(4);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Navigator().currentScreen, TamblinUi::Screen::Game);
}

TEST_F(BonusGaugeTest, TheZoneUnderTheNeedleOrTheNearestOnePays) {
    OpenResult();
    std::vector<UIBonusGaugeFillZone*> zones;
    for (const auto& zone : gauge->fillZones) zones.push_back(zone.Get());
    ASSERT_GE(zones.size(), 3u);
    // Open a gap between the first two zones, and make the second one's bounds run backwards.
    zones[0]->rotStartZone = 0;
    zones[0]->rotEndZone = 0.1f;
    zones[1]->rotStartZone = 0.4f;
    zones[1]->rotEndZone = 0.3f;
    struct Case {
        float progress;
        UIBonusGaugeFillZone* zone;
    };
    // 0.15 lies 0.05 past the first zone and 0.15 short of the second; 0.28 lies 0.18 past the
    // first and 0.02 short of the second, whose lower bound is its end, 0.3.
    const std::vector<Case> cases = {
        {0.05f, zones[0]}, {0.1f, zones[0]},   // inside, and on the bound
        {0.15f, zones[0]}, {0.28f, zones[1]},  // in the gap: the nearer side
        {0.35f, zones[1]}, {0.4f, zones[1]},   // reversed bounds, shared bound with the next zone goes to the earlier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(gauge->ZoneAt(c.progress), c.zone);
    }

    gauge->SetNeedleProgress(0.2f);
    // Stops the needle at 0.2, the middle of the gap, 0.1 from either zone, where the first is
    // expected to win. The tween would otherwise carry it on during the frames that Play runs.
    Tweens::Kill(ProjectConstants::tweenIdBonusGaugeRotation);
    Play(Move::Claim);
    EXPECT_TRUE(zones[0]->isDrawn);
    // Only the gauge's own amount is multiplied: with 10 on the result, 20 on the gauge and a
    // multiplier of 3 it is 10 + 3 × 20 = 70. The video has no outcome yet, so the amount is
    // already set at the tap.
    EXPECT_EQ(gauge->vcBonusMultiplied, Panels::result->vcBonus + zones[0]->multiplier * gauge->vcBonus);
}

TEST_F(BonusGaugeTest, WithoutAReadyVideoATapIsIgnoredAndTheNeedleKeepsMoving) {
    OpenResult();
    gauge->isVideoReady = [] { return false; };
    Play(Move::Claim);
    const float was = gauge->needleProgress;
    RunSeconds(0.1f);
    EXPECT_FALSE(gauge->bonusAdded);
    EXPECT_NE(gauge->needleProgress, was);
    EXPECT_EQ(videosShown, 0);
}

}  // namespace
}  // namespace Pelmora
