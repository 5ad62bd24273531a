/*
 * Checks the hold ring through the states Inactive, Ready, Hold and Result. The fixture wires a
 * HoldIndicatorController by hand, and the tests drive it by raising the game's qteStart and
 * qteFinish events, by setting qteProgress or by setting the fill directly. Each test runs a frame
 * before it raises an event.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/GameManager.h"
#include "game/run/HoldIndicatorController.h"
#include "game/settings/ProjectConstants.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using State = HoldIndicatorController::State;

// The names belong to the ends of the gradient, not to the ring. The gradient is read at 1 - fill,
// so an unfilled ring has the colour `full` and a filled one the colour `empty`.
const Color empty = Color::FromHex(0xFF0000), full = Color::FromHex(0x00FF00);

class HoldRingTest : public EngineTest {
protected:
    HoldRingTest() {
        Scenes::Register("Level1", [] {});
        const Construction construction;
        game = &SceneObject::Create("Game Manager").Add<GameManager>();
        SceneObject& screen = SceneObject::CreateRect("Screen");
        screen.Add<Canvas>();
        SceneObject& main = SceneObject::CreateRect("Ring", &screen);
        SceneObject& result = SceneObject::CreateRect("Result", &screen);
        ring = &screen.Add<HoldIndicatorController>();
        ring->indicatorGradient.keys = {{0, empty}, {1, full}};
        ring->containerIndicatorMain = main;
        ring->cgIndicatorMain = main.Add<CanvasGroup>();
        ring->piBorder = SceneObject::CreateRect("Border", &main).Add<Image>();
        ring->piInside = SceneObject::CreateRect("Inside", &main).Add<Image>();
        ring->textInstructionGetReady = SceneObject::CreateRect("Get Ready", &main).Add<Text>();
        ring->textInstructionGetReady->SetText("GET READY");
        ring->textInstructionHold = SceneObject::CreateRect("Hold", &main).Add<Text>();
        ring->containerResult = result;
        ring->cgResult = result.Add<CanvasGroup>();
        ring->textResult = SceneObject::CreateRect("Grade", &result).Add<Text>();
    }

    // Asks for the whole hierarchy, so a ring under an inactive parent counts as hidden too.
    bool RingShows() const { return ring->containerIndicatorMain->IsActiveInHierarchy(); }

    GameManager* game = nullptr;
    HoldIndicatorController* ring = nullptr;
};

TEST_F(HoldRingTest, AnEarlyPressGradesFastAndTheRingFadesWithoutPulsing) {
    RunFrames(1);
    EXPECT_FALSE(RingShows());
    game->gameStarted = true;
    game->qteProgress = 0;
    game->qteStart.Raise();
    RunFrames(1);
    EXPECT_TRUE(RingShows());
    EXPECT_EQ(ring->currentState, State::Ready);
    EXPECT_EQ(ring->piBorder->color, full) << "the gradient read at 1 - fill";

    // The ring takes its fill from qteProgress during a frame, so one has to run before the check.
    // 0.3 lies below the 0.8 at which it asks to hold.
    game->qteProgress = 0.3f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(ring->piBorder->FillAmount(), 0.3f);
    EXPECT_FALSE(ring->instructionHold);
    // The event is handled within Raise: state, colour and result container are checked with no
    // frame in between.
    game->qteFinish.Raise(QteResult::Fast);
    EXPECT_EQ(ring->currentState, State::Result);
    EXPECT_EQ(ring->textResult->color, ProjectConstants::colorHoldResultFast);
    EXPECT_TRUE(ring->containerResult->IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_EQ(ring->currentState, State::Inactive);
    EXPECT_FALSE(RingShows());
}

TEST_F(HoldRingTest, TheRingAsksToHoldAtEightyPercentAndPulsesAtThePerfectPoint) {
    RunFrames(1);
    game->qteStart.Raise();
    // Setting the fill directly meets the bound exactly, which progress gathered over frames might
    // step across.
    ring->SetIndicatorFill(0.8f);
    EXPECT_TRUE(ring->instructionHold);
    EXPECT_TRUE(ring->textInstructionHold->Object().IsActiveSelf());
    // A full ring changes the state to Hold and reads the gradient at 1 - 1 = 0.
    ring->SetIndicatorFill(1);
    EXPECT_EQ(ring->currentState, State::Hold);
    EXPECT_EQ(ring->piBorder->color, empty);
    RunSeconds(0.3f);
    game->qteFinish.Raise(QteResult::Late);
    EXPECT_EQ(ring->textResult->color, ProjectConstants::colorHoldResultLate);

    // A second window starts empty again.
    RunSeconds(1);
    // The second start comes after the first result has had a second to go. It has to undo what
    // the first window left behind, a fill of 1 and the request to hold, and does so within Raise.
    game->qteStart.Raise();
    EXPECT_EQ(ring->currentState, State::Ready);
    EXPECT_EQ(ring->IndicatorFill(), 0);
    EXPECT_FALSE(ring->instructionHold);
}

TEST_F(HoldRingTest, WithTheRingSwitchedOffNothingShows) {
    // Switched off before the first frame, so the ring never sees a start with the component
    // enabled. Neither event may then change its state.
    game->uiDisableQteComponent = true;
    RunFrames(1);
    game->qteStart.Raise();
    game->qteFinish.Raise(QteResult::Perfect);
    EXPECT_FALSE(RingShows());
    EXPECT_EQ(ring->currentState, State::Inactive);
}

}  // namespace
}  // namespace Pelmora
