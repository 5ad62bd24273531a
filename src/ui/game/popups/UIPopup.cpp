/*
 * Runs a popup's life between its tween controller, which animates, and PanelsManager, which holds
 * the view state shared by all panels. That state doubles as the lock against dismissing a popup
 * twice.
 */
#include "ui/game/popups/UIPopup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioManager.h"
#include "ui/game/tweens/UITweensPopup.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora {

using TamblinUi::PanelsManager;
using TamblinUi::ViewType;

void UIPopup::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, canvas, tweensController);
}

void UIPopup::SetupTweensController() {
    // The layout may bind a controller; otherwise one is looked up through the object. One of the
    // two must exist, since both animations use it.
    if (!tweensController) {
        tweensController = Object().Find<UITweensPopup>();
        isSetTweensController = bool(tweensController);
    } else {
        isSetTweensController = false;
    }
}

bool UIPopup::IsTweening() {
    return PanelsManager::Instance().currentViewType == ViewType::Tweening;
}

void UIPopup::AnimateIn(bool ignoreAnimations) {
    if (!isSetTweensController) SetupTweensController();
    tweensController->AnimateIn(ignoreAnimations);
    FillContent();
    if (PlaysPopupSound()) PlayPopupSound();
}

void UIPopup::AnimateInFinished() {
    PanelsManager::Instance().SetCurrentPanelData(ViewType::Popup, Kind());
}

void UIPopup::DismissPopup() {
    // A second tap during the animation ends here, so AnimateOut is not started again.
    if (IsTweening()) return;
    TweenOut();
}

void UIPopup::TweenOut() {
    // Set before the animation starts; TweenOut itself does not check the state, so a direct call
    // skips the guard in DismissPopup.
    PanelsManager::Instance().currentViewType = ViewType::Tweening;
    if (!isSetTweensController) SetupTweensController();
    tweensController->AnimateOut(false);
}

void UIPopup::AnimateOutFinished() {
    PanelsManager::Instance().PopupAnimateOutFinished();
}

void UIPopup::PlayPopupSound() {
    if (AudioManager::instance) AudioManager::instance->PlayUi(AudioManager::instance->congratulationsPopup);
}

}  // namespace Pelmora
