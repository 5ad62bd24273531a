#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "ui/game/tutorial/TutorialStep.h"

namespace Pelmora::Tutorial {

// Teaches the one-finger control during a run: shows a step, slows the game almost to a stop while it is up, and
// brings time back when the player gives the touch that the step asks for. A reset of the level (a skip, a failure or
// the next run) ends any step at once, so that time and touches are never left held.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;

    TutorialStep currentTutorialStep = TutorialStep::None;  // shown and watched
    TutorialVariant currentTutorialVariant = TutorialVariant::Steps;
    TutorialStep lastTutorialStep = TutorialStep::None;  // set aside while a timed dismissal waits
    bool timedDismissalRunning = false;

    // Asked at "GO!" on level 1 with AddSpeed, and by the car at each tutorial trigger with the trigger's step.
    void ExecuteTutorial(TutorialStep nextTutorialStep);
    // Dismisses whatever is shown and brings time back.
    void HideTutorial();
    // The one-screen variant: every step at once, time slowed, dismissed by a touch.
    void ShowOneScreenTutorial();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void TweenTimeScale(float value);
    void DismissAtOnce();
    void DismissAfter(float seconds);
    Routine WaitAndDismiss(float seconds);
    void StopTimedDismissal();
    // Ends any step without its animations: time at 1, overlay gone, touches free.
    void Abandon();

    RoutineHandle timedDismissal;
    bool holdsTimeScale = false;  // time is away from 1 by the tutorial's doing
};

}  // namespace Pelmora::Tutorial
