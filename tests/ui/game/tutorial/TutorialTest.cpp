/*
 * Drives the tutorial manager in a booted interface and checks what a player would notice: time
 * slowed, the overlay shown, touches blocked or free. A test hands a step to the manager, lets
 * some time pass, ends the step by a touch, by skipping the run or by the game's finish event, and
 * then uses ExpectLeftAsFound to see that nothing stays behind. Several steps share one scene, so
 * each must leave time, overlay and finger as it found them, or the next one starts from a false
 * state.
 */
#include <string>
#include <vector>

#include "../UiSceneFixture.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/run/RunLinks.h"
#include "ui/game/tutorial/TutorialManager.h"
#include "ui/game/tutorial/TutorialTriggerStep.h"
#include "ui/game/tutorial/UITutorial.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Tutorial::TutorialVariant;

constexpr Vec2 fingerAt{270, 700};

// The interface in its second game, where the tutorial is due, with the step's touch given by hand.
class TutorialTest : public UiSceneTest {
protected:
    void SetUp() override {
        Boot();
        // Set after Boot, as the value the tests start from; the test of the first game puts 1 in
        // its place.
        Game().gamesPlayed = 2;
    }

    static TutorialManager& Manager() { return *TutorialManager::instance; }
    static UITutorial& Overlay() { return *Panels::uiTutorial; }
    static bool TouchesBlocked() { return Panels::touchBlocker->Object().IsActiveSelf(); }
    // A bound far below the normal scale of 1, so that the tests do not depend on the exact slowed
    // value.
    static bool Slowed() { return Time::Scale() < 0.01f; }

    // The frames let the touch be handled before the caller reads any state. Pair it with Up, or
    // the finger is still held when the next step begins.
    void Down() {
        InputFeed::PointerDown(fingerAt);
        RunFrames();
    }
    void Up() {
        InputFeed::PointerUp(fingerAt);
        RunFrames();
    }

    // Time back to 1, the overlay gone and touches free, however the step ended.
    void ExpectLeftAsFound() {
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_FALSE(Overlay().IsShown());
        EXPECT_FALSE(TouchesBlocked());
        EXPECT_EQ(Manager().currentTutorialStep, TutorialStep::None);
    }
};

TEST_F(TutorialTest, EachStepSlowsTimeUntilItsTouchAndAnySkipOrFailureRestoresIt) {
    enum class End { ItsTouch, Skip, Failure };
    struct Case {
        TutorialStep step;
        End end;
    };
    std::vector<Case> cases;
    for (TutorialStep step :
         {TutorialStep::AddSpeed, TutorialStep::ReleaseFinger, TutorialStep::Dive, TutorialStep::Fly})
        for (End end : {End::ItsTouch, End::Skip, End::Failure}) cases.push_back({step, end});

    for (const Case& c : cases) {
        // The second number is the End by its order: "ending 1" is Skip.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + " ending " + std::to_string(static_cast<int>(c.end)));
        const bool releasing = c.step == TutorialStep::ReleaseFinger;
        if (releasing) Down();  // the finger that the step asks to lift
        Manager().ExecuteTutorial(c.step);
        RunSeconds(0.1f);
        // Halfway through its fade the overlay holds the touches; time is already far down.
        EXPECT_TRUE(TouchesBlocked());
        // 0.1 + 0.3 = 0.4 s into the step the fade is over, so the touches are free again and one
        // of them can end it.
        RunSeconds(0.3f);
        EXPECT_TRUE(Slowed()) << "time is slowed on real time, whatever the scale";
        EXPECT_TRUE(Overlay().IsShown());
        EXPECT_FALSE(TouchesBlocked());
        EXPECT_EQ(Manager().currentTutorialStep, c.step);

        switch (c.end) {
            case End::ItsTouch:
                // ReleaseFinger ends when the finger pressed before it lifts; the other steps need
                // a new press, lifted again for the next case.
                if (releasing) {
                    Up();
                } else {
                    Down();
                    Up();
                }
                break;
            case End::Skip:
                RunSeconds(0.05f);  // caught mid-fade
                RunLinks::SkipRun();
                break;
            case End::Failure: Game().onGameFinish.Raise(); break;
        }
        // A skip or a failure leaves this step's finger down, and the next case would begin with
        // it held.
        if (releasing && c.end != End::ItsTouch) Up();
        RunSeconds(0.5f);
        ExpectLeftAsFound();
    }
}

TEST_F(TutorialTest, TheFirstGameShowsNothingAndTheSameStepTwiceShowsOnce) {
    Game().gamesPlayed = 1;
    Manager().ExecuteTutorial(TutorialStep::AddSpeed);
    RunSeconds(0.5f);
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_EQ(Time::Scale(), 1.0f);

    Game().gamesPlayed = 2;
    Manager().ExecuteTutorial(TutorialStep::Dive);
    RunSeconds(0.5f);
    // The overlay is shown whether or not the second call starts the step again, but a restart
    // would add tweens, so their count tells the two apart.
    const int tweens = Tweens::Count();
    Manager().ExecuteTutorial(TutorialStep::Dive);
    RunFrames();
    EXPECT_EQ(Tweens::Count(), tweens);
    Down();
    Up();
    RunSeconds(0.5f);
    ExpectLeftAsFound();
}

TEST_F(TutorialTest, AFingerHeldAtGoDismissesAfterASecondUnlessLiftedSooner) {
    // Held through the second: the step goes by itself.
    Down();
    Manager().ExecuteTutorial(TutorialStep::AddSpeed);
    RunSeconds(0.6f);
    EXPECT_TRUE(Overlay().IsShown());
    // 0.6 + 0.8 = 1.4 s held, past the second, before the finger lifts.
    RunSeconds(0.8f);
    Up();
    RunSeconds(0.5f);
    ExpectLeftAsFound();

    // Lifted within the second: the step waits for the next touch.
    Manager().ExecuteTutorial(TutorialStep::Fly);
    RunSeconds(0.3f);
    Down();
    Up();
    RunSeconds(0.5f);
    ExpectLeftAsFound();
    Down();
    Manager().ExecuteTutorial(TutorialStep::AddSpeed);
    RunSeconds(0.5f);
    Up();
    // 0.5 + 1.5 = 2 s since the step began: had the hold still counted after the lift, the overlay
    // would be gone by now.
    RunSeconds(1.5f);
    EXPECT_TRUE(Overlay().IsShown());
    EXPECT_TRUE(Slowed());
    EXPECT_EQ(Manager().currentTutorialStep, TutorialStep::AddSpeed);
    Down();
    Up();
    RunSeconds(0.5f);
    ExpectLeftAsFound();
}

TEST_F(TutorialTest, TheOneScreenVariantShowsEveryStepAndATouchDismissesIt) {
    Manager().currentTutorialVariant = TutorialVariant::OneScreen;
    Manager().ExecuteTutorial(TutorialStep::Dive);  // the triggers along the level ask nothing of it
    RunSeconds(0.5f);
    EXPECT_FALSE(Overlay().IsShown());
    Manager().ExecuteTutorial(TutorialStep::AddSpeed);
    RunSeconds(0.5f);
    EXPECT_TRUE(Overlay().IsShown());
    EXPECT_TRUE(Overlay().goContainerOneScreen->IsActiveSelf());
    EXPECT_TRUE(Slowed());
    Down();
    Up();
    RunSeconds(0.5f);
    ExpectLeftAsFound();
}

TEST_F(TutorialTest, ATriggerUsedInOneAttemptIsBackForTheNext) {
    SceneObject& volume = SceneObject::Create("Tutorial");
    volume.Add<Tutorial::TutorialTriggerStep>().stepToExecute = TutorialStep::Dive;
    RunFrames();
    // Switched off by hand, as a used trigger would be. The check follows the event with no frame
    // between, so the object has to come back within the Raise itself, while it is inactive.
    volume.SetActive(false);
    Game().onResetLevel.Raise();
    EXPECT_TRUE(volume.IsActiveSelf());
}

}  // namespace
}  // namespace Pelmora
