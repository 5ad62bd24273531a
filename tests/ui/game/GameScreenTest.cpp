/*
 * Plays the game screen as a player would, on a booted scene: taps and key presses go in, virtual
 * time runs on, and the labels, buttons and run state are checked. Some tests set game values or
 * raise game events by hand, to reach a moment without playing up to it. The loops that start
 * countdowns restart the engine for each case, so that none carries over into the next. Waits are
 * picked to fall between two steps of an animation, not on them.
 */
#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/HoldIndicatorController.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/screens/UIScreenResult.h"
#include "ui/game/screens/UISelectionScreen.h"
#include "ui/game/tweens/UITweensGame.h"
#include "ui/toolkit/PanelContracts.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;

class GameScreenTest : public UiSceneTest {
protected:
    void BootAt(int currentLevel, int selectedLevel) {
        // Saved before Boot, so that the scene starts from these levels.
        SaveDataManager::SetInt(ProjectConstants::ppCurrentLevel, currentLevel);
        SaveDataManager::SetInt(ProjectConstants::ppCurrentSelectedLevel, selectedLevel);
        Boot();
    }
    static UIScreenGame& Screen() { return *Panels::game; }
};

TEST_F(GameScreenTest, TheLevelLabelNamesTheSelectedLevel) {
    struct Case {
        const char* name;
        int selected;  // picked after a menu that showed level 3
        const char* label;
        bool completed;
        Color color;
    };
    const std::vector<Case> cases = {
        {"a level being played", 3, "Lvl 3", false, Colors::white},
        {"a finished level", 2, "Lvl 2", true, ProjectConstants::colorGreen},
        {"the first, finished", 1, "Lvl 1", true, ProjectConstants::colorGreen},
    };
    BootAt(3, 3);
    // Level 3 stays the current one throughout, so it is unfinished while 2 and 1 count as
    // completed. Only the field changes here, so the label is refreshed by hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().currentSelectedLevel = c.selected;
        Screen().SetCurrentLevel();
        EXPECT_EQ(Screen().textCurrentLevel->GetText(), c.label);
        EXPECT_EQ(Screen().textCurrentLevel->color, c.color);
        EXPECT_EQ(Screen().textLevelCompleted->Object().IsActiveSelf(), c.completed);
    }
}

TEST_F(GameScreenTest, TheCountdownStartsTheRunAtGo) {
    struct Case {
        float timeScale;  // of the countdown
    };
    for (const Case c : std::vector<Case>{{1}, {2}}) {
        SCOPED_TRACE(c.timeScale);
        Restart();
        Boot();
        Game().uiCountdownDurationTimescale = c.timeScale;
        // Looked up anew after each Boot, because Restart ended the runtime that the last one
        // belonged to.
        Text& countdown = *Screen().tweensController->textCountdown;
        Tap(Screen().buttonStartGame->Object());
        // The countdown begins once the upgrade row has gone.
        RunSeconds(0.3f);
        ASSERT_TRUE(countdown.Object().IsActiveSelf());
        EXPECT_EQ(countdown.GetText(), "3");
        // Counted from the end of the tap, the checks fall at 0.3, 1.6, 2.6, 3.6 and 4.3 seconds
        // at scale 1. At scale 2 they fall at 0.3, 0.95, 1.45, 1.95 and 2.3, as the first wait is
        // not scaled.
        const auto at = [&](float seconds) { return seconds / c.timeScale; };
        RunSeconds(at(1.3f));
        EXPECT_EQ(countdown.GetText(), "2");
        RunSeconds(at(1.0f));
        EXPECT_EQ(countdown.GetText(), "1");
        EXPECT_FALSE(Game().gameStarted);
        RunSeconds(at(1.0f));
        EXPECT_EQ(countdown.GetText(), "GO!");
        EXPECT_TRUE(Game().gameStarted);
        RunSeconds(at(0.7f));
        EXPECT_FALSE(countdown.Object().IsActiveSelf());
    }
}

// The menu starts a run from a tap on the course wherever no other control stands; the controls keep their own taps.
TEST_F(GameScreenTest, ATapOnTheCourseBesideTheMenusControlsStartsTheCountdown) {
    struct Case {
        const char* name;
        Vec2 point;  // px of the 540 x 960 screen
        bool starts;
    };
    const std::vector<Case> cases = {
        {"the left edge, half-way up", {12, 480}, true},
        {"the right edge, half-way up", {528, 480}, true},
        {"the bottom edge", {270, 950}, true},
        {"the car button", {270, 480}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Boot();
        // Raw pointer events at a point, with a frame between them so that press and release are
        // seen apart.
        InputFeed::PointerDown(c.point);
        RunFrames();
        InputFeed::PointerUp(c.point);
        RunSeconds(0.3f);
        EXPECT_EQ(Screen().tweensController->textCountdown->Object().IsActiveSelf(), c.starts);
    }
}

// The hold ring stands on the game screen: the dive window shows it with its instruction, and the grade replaces it.
TEST_F(GameScreenTest, TheDiveWindowShowsTheHoldRingAndItsGrade) {
    Boot();
    Tap(Screen().buttonStartGame->Object());
    // Long enough for the whole countdown; the assert stops the test if the run has not begun.
    RunSeconds(4);
    ASSERT_TRUE(Game().gameStarted);
    auto* ring = Screen().Object().FindBelow("Hold Indicator")->Find<HoldIndicatorController>();
    ASSERT_NE(ring, nullptr);
    // The event opens the window directly, so no dive has to be played.
    Game().qteStart.Raise();
    RunSeconds(0.3f);
    EXPECT_TRUE(Interface::IsVisible(ring->piInside->Object()));
    EXPECT_TRUE(Interface::IsVisible(ring->textInstructionGetReady->Object()));
    Game().qteFinish.Raise(QteResult::Perfect);
    RunSeconds(0.25f);
    EXPECT_FALSE(ring->containerIndicatorMain->IsActiveSelf());
    EXPECT_TRUE(Interface::IsVisible(ring->textResult->Object()));
    EXPECT_EQ(ring->textResult->GetText(), "Perfect");
}

TEST_F(GameScreenTest, ASkipReturnsToTheMenuAndCountsTowardsTheNextInterstitial) {
    Boot();
    const int before = Panels::result->closeResultWithoutAds;
    Tap(Screen().buttonStartGame->Object());
    RunSeconds(4);
    ASSERT_TRUE(Game().gameStarted);
    // Brought in by hand, so the test need not wait for the button to appear during the run.
    Screen().tweensController->TweenInButtonGameSkip();
    RunSeconds(0.2f);
    Tap(Screen().buttonGameSkip->Object());
    // The run must be over as soon as Tap returns, while the menu gets another second to come
    // back.
    EXPECT_FALSE(Game().gameStarted);
    EXPECT_EQ(Panels::result->closeResultWithoutAds, before + 1);
    RunSeconds(1);
    EXPECT_TRUE(Screen().buttonStartGame->Object().IsActiveInHierarchy());
    EXPECT_FALSE(Screen().buttonGameSkip->Object().IsActiveInHierarchy());
    EXPECT_TRUE(Interface::IsVisible(Screen().tweensController->textCtaStartGame->Object()));
}

TEST_F(GameScreenTest, TheMenuStaysWhenTheScreenItWouldOpenIsMissing) {
    Boot();
    // A layout without the car screen.
    Panels::carSelect->Object().Destroy();
    RunFrames();
    // Unless the panel is really gone, the tap below would prove nothing.
    ASSERT_EQ(Panels::ScreenPanelOf(TamblinUi::Screen::CarSelect), nullptr);
    Tap(Screen().buttonCarSelect->Object());
    RunSeconds(1);
    EXPECT_EQ(Navigator().currentScreen, TamblinUi::Screen::Game);
    EXPECT_EQ(Navigator().currentViewType, TamblinUi::ViewType::Screen);
    EXPECT_TRUE(Screen().buttonStartGame->Object().IsActiveInHierarchy());
}

TEST_F(GameScreenTest, ASecondBackPressWithinTwoSecondsQuits) {
    Boot();
    InputFeed::KeyDown(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(runtime->IsQuitRequested());
    RunSeconds(2.5f);
    // About 2.53 seconds after the first press, so too late to quit, but it opens a new two-second
    // span.
    InputFeed::KeyDown(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(runtime->IsQuitRequested());
    RunSeconds(1);
    // About 1.03 seconds after the second press and 3.57 after the first, so it is the second one
    // that counts.
    InputFeed::KeyDown(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(runtime->IsQuitRequested());
}

}  // namespace
}  // namespace Pelmora
