/*
 * Drives the cycle of a covering overlay: FadeIn starts the subclass's tween, whose end runs the
 * action and starts uncovering. Subclasses must call AnimateInFinished and AnimateOutFinished, or
 * isEnabled and the back key stay locked.
 */
#include "ui/game/overlays/UIOverlayCover.h"

#include "engine/scene/SceneObject.h"
#include "ui/toolkit/BackButtonController.h"

namespace Pelmora {

void LockBackKey(bool locked) {
    using State = TamblinUi::BackButtonController::BackState;
    TamblinUi::BackButtonController::Instance().currentBackState = locked ? State::Disabled : State::Enabled;
}

void UIOverlayCover::FadeIn(Action action) {
    if (isEnabled) return;
    Object().SetActive(true);
    isEnabled = true;
    LockBackKey(true);
    actionOnFade = std::move(action);
    TweenIn();
}

void UIOverlayCover::AnimateInFinished() {
    // Emptied before the call, so the action runs once; a FadeIn from inside it is dropped, as
    // isEnabled still holds.
    if (Action action = std::exchange(actionOnFade, {})) action();
    FadeOut();
}

void UIOverlayCover::FadeOut() {
    TweenOut();
}

void UIOverlayCover::AnimateOutFinished() {
    isEnabled = false;
    LockBackKey(false);
}

}  // namespace Pelmora
