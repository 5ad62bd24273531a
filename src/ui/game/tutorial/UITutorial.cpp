/*
 * Shows and hides the tutorial overlay by fading one canvas group, with a container and caption
 * per step or a single container for the one-screen variant. Both ways of showing reset the
 * overlay and then share the same fade-in. Hiding fades back to 0, switches the object off and
 * runs the action it was given. The background dimmer has its own pair of fades, which callers
 * start separately. Touches are held from the start of a screen fade to its end, and a flag keeps
 * fades that cut each other short from taking the blocker twice.
 */
#include "ui/game/tutorial/UITutorial.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;
using Tutorial::TutorialStep;

constexpr float fadeInSeconds = 0.2f;
constexpr float fadeOutSeconds = 0.1f;
constexpr float dimmerAlpha = 0.7f;

std::string CaptionOf(TutorialStep step) {
    switch (step) {
        case TutorialStep::AddSpeed: return ScriptLocalization::Tutorial::Add_Speed();
        case TutorialStep::ReleaseFinger: return ScriptLocalization::Tutorial::Release_finger();
        case TutorialStep::Dive: return ScriptLocalization::Tutorial::Dive();
        case TutorialStep::Fly: return ScriptLocalization::Tutorial::Fly();
        case TutorialStep::None: break;
    }
    return {};
}

}  // namespace

void UITutorial::Bind(Fields& fields) {
    PELMORA_BIND(fields, cgScreen, imageBackgroundDimmer, textTutorialStep, goContainerTutorialStepAddSpeed,
                 goContainerTutorialStepReleaseFinger, goContainerTutorialStepDive, goContainerTutorialStepFly,
                 goContainerOneScreen);
}

SceneObject* UITutorial::ContainerOf(TutorialStep step) const {
    switch (step) {
        case TutorialStep::AddSpeed: return goContainerTutorialStepAddSpeed.Get();
        case TutorialStep::ReleaseFinger: return goContainerTutorialStepReleaseFinger.Get();
        case TutorialStep::Dive: return goContainerTutorialStepDive.Get();
        case TutorialStep::Fly: return goContainerTutorialStepFly.Get();
        case TutorialStep::None: break;
    }
    return nullptr;
}

// Resets the overlay to its hidden state, so the caller only switches on what it wants. The
// running fade is killed first, because it would go on writing the alpha that is set to 0 here.
void UITutorial::Prepare() {
    Tweens::KillTweensOf(*cgScreen);
    cgScreen->alpha = 0;
    for (TutorialStep step :
         {TutorialStep::AddSpeed, TutorialStep::ReleaseFinger, TutorialStep::Dive, TutorialStep::Fly})
        ContainerOf(step)->SetActive(false);
    goContainerOneScreen->SetActive(false);
    textTutorialStep->SetObjectActive(false);
}

void UITutorial::Show(TutorialStep step) {
    // A repeated request for the step already on screen must not restart the fade from 0.
    if (step == visibleTutorialStep) return;
    visibleTutorialStep = step;
    Prepare();
    // `TutorialStep::None` has no container, hence the check.
    if (SceneObject* container = ContainerOf(step)) container->SetActive(true);
    textTutorialStep->SetText(CaptionOf(step));
    textTutorialStep->SetObjectActive(true);
    FadeIn();
}

void UITutorial::ShowOneScreen() {
    // No single step counts as visible here, so a later Show of a real step gets past its equality
    // check.
    visibleTutorialStep = TutorialStep::None;
    Prepare();
    goContainerOneScreen->SetActive(true);
    FadeIn();
}

void UITutorial::FadeIn() {
    BlockTouches();
    Object().SetActive(true);
    UiTweens::Fade(*cgScreen, 1, fadeInSeconds).SetEase(Ease::InSine).SetClock(TweenClock::Real).OnComplete([this] {
        ReleaseTouches();
    });
}

void UITutorial::Hide(std::function<void()> actionOnComplete) {
    BlockTouches();
    actionOnCompleteTutorialHide = std::move(actionOnComplete);
    Tweens::KillTweensOf(*cgScreen);
    UiTweens::Fade(*cgScreen, 0, fadeOutSeconds).SetEase(Ease::InSine).SetClock(TweenClock::Real).OnComplete([this] {
        Object().SetActive(false);
        visibleTutorialStep = TutorialStep::None;
        // The member is emptied before the call, so an action that calls Hide again can store a
        // new one without losing it. By now the overlay is off and its step cleared.
        if (auto action = std::exchange(actionOnCompleteTutorialHide, nullptr)) action();
        ReleaseTouches();
    });
}

void UITutorial::HideAtOnce() {
    Tweens::KillTweensOf(*cgScreen);
    actionOnCompleteTutorialHide = nullptr;
    visibleTutorialStep = TutorialStep::None;
    Object().SetActive(false);
    // The killed fade no longer reaches its end, where it would have let the blocker go.
    ReleaseTouches();
}

bool UITutorial::IsShown() const {
    return Object().IsActiveSelf();
}

void UITutorial::TweenInBackgroundDimmer() {
    UiTweens::Fade(*imageBackgroundDimmer, dimmerAlpha, fadeInSeconds).SetEase(Ease::InSine).SetClock(TweenClock::Real);
}

void UITutorial::TweenOutBackgroundDimmer() {
    UiTweens::Fade(*imageBackgroundDimmer, 0, fadeOutSeconds).SetEase(Ease::InSine).SetClock(TweenClock::Real);
}

void UITutorial::BlockTouches() {
    // A Hide during the fade-in finds `blocking` set and does not enable the blocker again.
    // Without a blocker the flag stays false, so nothing is released later.
    if (blocking || !Panels::touchBlocker) return;
    blocking = true;
    Panels::touchBlocker->Enable(true);
}

void UITutorial::ReleaseTouches() {
    if (!blocking) return;
    blocking = false;
    if (Panels::touchBlocker) Panels::touchBlocker->Disable(true);
}

}  // namespace Pelmora
