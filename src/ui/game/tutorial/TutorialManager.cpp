/*
 * Shows tutorial steps during a run, slows time while one is up and watches the finger for the
 * touch that ends it. ExecuteTutorial or ShowOneScreenTutorial sets the current step, OnFrame
 * checks the pointer against it, and a dismissal hides the overlay and brings time back. A finger
 * that was already down goes through a timed wait, during which the step is set aside. Abandon
 * cuts through all of this when the level resets, the game finishes or the manager is destroyed.
 */
#include "ui/game/tutorial/TutorialManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/run/GameManager.h"
#include "game/settings/RemoteParameters.h"
#include "ui/game/tutorial/UITutorial.h"
#include "ui/toolkit/Panels.h"

namespace Pelmora::Tutorial {
namespace {

using TamblinUi::Panels;

constexpr const char* rpTutorialVariant = "TutorialVariant";
constexpr const char* rpTutorialOnSecondTry = "TutorialOnSecondTry";
constexpr int defaultVariant = static_cast<int>(TutorialVariant::Steps);
constexpr bool defaultOnSecondTry = true;

// Nearly, but not quite, a stop: ten real seconds on a step move the game on by 0.001 s.
constexpr float slowedTimeScale = 0.0001f;
// The change of speed runs on real time: on scaled time a slow-down would all but stop before it ends.
constexpr float timeScaleSeconds = 0.2f;
// One id for every change of speed, so that a new change can cancel the one still running.
constexpr const char* tweenIdTimeScale = "tweenIdTutorialTimeScale";
// How long a finger already held must stay down to dismiss the step by itself, in real seconds.
constexpr float heldAddSpeedSeconds = 1;
constexpr float heldFlySeconds = 2;

UITutorial* Overlay() {
    return Panels::uiTutorial.Get();
}

}  // namespace

void TutorialManager::OnCreate() {
    instance = this;
}

void TutorialManager::OnDestroy() {
    // Time scale is global and would stay slowed after this object is gone, so it is restored
    // first.
    Abandon();
    if (instance.Get() == this) instance = nullptr;
}

void TutorialManager::OnFirstFrame() {
    // A number that is neither Steps nor OneScreen makes ExecuteTutorial show nothing.
    currentTutorialVariant =
        static_cast<TutorialVariant>(RemoteParameters::GetParameter(rpTutorialVariant, defaultVariant));
}

void TutorialManager::OnEnable() {
    if (!GameManager::instance) return;
    GameManager& game = *GameManager::instance;
    Listen(game.onResetLevel, &TutorialManager::Abandon);
    Listen(game.onGameFinish, &TutorialManager::Abandon);
}

// Starts from the present scale, so a change that cuts off another goes on without a jump. The
// hold flag is set at once and cleared only when a return to 1 completes, so Abandon can tell at
// any moment between whether time needs restoring.
void TutorialManager::TweenTimeScale(float value) {
    Tweens::Kill(tweenIdTimeScale);
    holdsTimeScale = true;
    Tweens::Value<float>(*this, Time::Scale(), value, timeScaleSeconds, [](float scale) { Time::SetScale(scale); })
        .SetClock(TweenClock::Real)
        .SetId(tweenIdTimeScale)
        .OnComplete([this, value] {
            if (value == 1) holdsTimeScale = false;
        });
}

void TutorialManager::ExecuteTutorial(TutorialStep nextTutorialStep) {
    const GameManager* game = GameManager::instance.Get();
    if (!game || !Overlay()) return;
    // With the second-try setting on, gamesPlayed of 0 or 1 shows nothing, and the steps begin at
    // 2.
    if (game->gamesPlayed <= 1 && RemoteParameters::GetParameter(rpTutorialOnSecondTry, defaultOnSecondTry)) return;
    if (currentTutorialVariant == TutorialVariant::OneScreen) {
        if (nextTutorialStep == TutorialStep::AddSpeed) ShowOneScreenTutorial();
        return;
    }
    // A trigger that repeats the step already shown is ignored, so the overlay does not start
    // again.
    if (currentTutorialVariant != TutorialVariant::Steps || nextTutorialStep == currentTutorialStep) return;
    currentTutorialStep = nextTutorialStep;
    TweenTimeScale(slowedTimeScale);
    Overlay()->Show(nextTutorialStep);
}

void TutorialManager::ShowOneScreenTutorial() {
    if (!Overlay()) return;
    // Watched by the first step's rule: a new touch, or a finger already down for a second.
    currentTutorialStep = TutorialStep::AddSpeed;
    TweenTimeScale(slowedTimeScale);
    Overlay()->ShowOneScreen();
}

void TutorialManager::HideTutorial() {
    DismissAtOnce();
}

void TutorialManager::OnFrame() {
    if (currentTutorialStep == TutorialStep::None) return;
    const PointerState finger = Input::Pointer();
    switch (currentTutorialStep) {
        case TutorialStep::AddSpeed:
            // A new touch is tested before a held one, so it dismisses without the wait.
            if (finger.pressed) {
                DismissAtOnce();
            } else if (finger.held) {
                DismissAfter(heldAddSpeedSeconds);
            }
            break;
        case TutorialStep::ReleaseFinger:
            if (finger.released) DismissAtOnce();
            break;
        case TutorialStep::Dive:
            // A finger that is already down does not count here: the dive needs a new press.
            if (finger.pressed) DismissAtOnce();
            break;
        case TutorialStep::Fly:
            if (finger.pressed) {
                DismissAtOnce();
            } else if (finger.held) {
                DismissAfter(heldFlySeconds);
            }
            break;
        case TutorialStep::None: break;
    }
}

void TutorialManager::DismissAtOnce() {
    StopTimedDismissal();
    currentTutorialStep = TutorialStep::None;
    if (UITutorial* overlay = Overlay(); overlay && overlay->IsShown()) {
        // Time returns only after the overlay has finished hiding; with no overlay up it returns
        // at once.
        overlay->Hide([this] { TweenTimeScale(1); });
    } else {
        TweenTimeScale(1);
    }
}

void TutorialManager::DismissAfter(float seconds) {
    lastTutorialStep = currentTutorialStep;
    // With the step set to None, OnFrame does nothing during the wait; otherwise a held finger
    // would restart the timer on each frame.
    currentTutorialStep = TutorialStep::None;
    StopTimedDismissal();
    timedDismissal = StartRoutine(WaitAndDismiss(seconds));
}

Routine TutorialManager::WaitAndDismiss(float seconds) {
    timedDismissalRunning = true;
    // The wait is in real time because game time is slowed: one scaled second at 0.0001 would last
    // 10,000 real ones.
    co_await Wait::RealSeconds(seconds);
    timedDismissalRunning = false;
    // The finger is checked only at the end of the wait, so one that was lifted and put down again
    // also counts.
    if (Input::Pointer().held) {
        DismissAtOnce();
    } else {
        // Let go too soon: the step stays until the touch it asks for.
        currentTutorialStep = lastTutorialStep;
    }
}

void TutorialManager::StopTimedDismissal() {
    timedDismissal.Stop();
    timedDismissalRunning = false;
}

void TutorialManager::Abandon() {
    StopTimedDismissal();
    currentTutorialStep = TutorialStep::None;
    lastTutorialStep = TutorialStep::None;
    // The tween is killed before the scale is set, or it would write its own value over the 1. A
    // scale that the tutorial does not hold is left alone.
    Tweens::Kill(tweenIdTimeScale);
    if (holdsTimeScale) Time::SetScale(1);
    holdsTimeScale = false;
    if (UITutorial* overlay = Overlay()) overlay->HideAtOnce();
}

}  // namespace Pelmora::Tutorial
