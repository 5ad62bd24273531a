/*
 * Runs the list screens that lie over the menu, and the motions that bring them in and out. Screen
 * and tween controller work as a pair: the screen's AnimateIn and AnimateOut pass the call to the
 * controller, which calls back the matching Finished method when its motion ends, and that method
 * reports to the panels manager. Each finds the other on first entry if it was not bound, so
 * AnimateIn has to come before AnimateOut. The car screen adds a change of the coin counter's
 * canvas order around the same path.
 */
#include "ui/game/screens/UISelectionScreen.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/settings/ProjectConstants.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora {
namespace {

using namespace ProjectConstants;
using TamblinUi::PanelsManager;

// The coin counter's canvas order while the car screen is up, and otherwise.
constexpr int coinsOverSelection = 0;
constexpr int coinsUnderScreens = -1;

}  // namespace

void UISelectionScreen::Bind(Fields& fields) {
    PELMORA_BIND(fields, buttonBackBg, buttonBack);
    PELMORA_BIND_OPTIONAL(fields, tweensController);
}

void UISelectionScreen::OnEnable() {
    Listen(buttonBack->onClick, &UISelectionScreen::GoBack);
    Listen(buttonBackBg->onClick, &UISelectionScreen::GoBack);
}

void UISelectionScreen::GoBack() {
    PanelsManager& navigator = PanelsManager::Instance();
    // Both buttons and the back key end up here, so this one test keeps a second tap from asking
    // for another change while a screen is still moving.
    if (navigator.currentViewType == TamblinUi::ViewType::Tweening) return;
    navigator.ChangeScreen(TamblinUi::Screen::Game);
}

void UISelectionScreen::AnimateIn(bool ignoreAnimations) {
    // The screen starts inactive, so its controller is found on the first entry.
    if (!tweensController) tweensController = Object().Find<UITweensSelection>();
    tweensController->AnimateIn(ignoreAnimations);
    if (AudioManager::instance) AudioManager::instance->MusicMenuFadeIn();
}

void UISelectionScreen::AnimateInFinished() {
    PanelsManager& navigator = PanelsManager::Instance();
    navigator.SetCurrentPanelData(TamblinUi::ViewType::Screen, kind);
    navigator.ScreenAnimateInFinished();
}

void UISelectionScreen::AnimateOut(bool ignoreAnimations) {
    tweensController->AnimateOut(ignoreAnimations);
}

// The object is already inactive here, because the tween controller switches it off before
// calling.
void UISelectionScreen::AnimateOutFinished() {
    PanelsManager::Instance().ScreenAnimateOutFinished();
}

void UIScreenCarSelect::AnimateIn(bool ignoreAnimations) {
    // Done before the base call, so the counter is already raised when the dimmer begins to
    // darken, or when an instant entry finishes inside that call.
    if (VirtualCurrencyManager::instance)
        VirtualCurrencyManager::instance->ChangeSortingOrder(VcType::Coins, coinsOverSelection);
    UISelectionScreen::AnimateIn(ignoreAnimations);
}

void UIScreenCarSelect::AnimateOutFinished() {
    // The counter goes back down only after the way out is complete, so it stays above the dimmer
    // while that fades.
    UISelectionScreen::AnimateOutFinished();
    if (VirtualCurrencyManager::instance)
        VirtualCurrencyManager::instance->ChangeSortingOrder(VcType::Coins, coinsUnderScreens);
}

void UITweensSelection::Bind(Fields& fields) {
    PELMORA_BIND(fields, imageBackgroundDimmer, rtContent, cgContent, rtButtonBack, cgButtonBack);
    PELMORA_BIND_OPTIONAL(fields, panelController);
}

// Sets the pose from which the entry starts: small and hidden for a tweened entry, or the final
// pose at full scale for an instant one. The object is activated last, so it never appears in the
// pose left by the previous exit.
void UITweensSelection::Prepare(bool instant) {
    if (!panelController) panelController = Object().Find<UISelectionScreen>();
    UiTweens::Pose(*rtContent, instant ? Vec3(1) : scaleButtonInitial, instant ? 1 : 0);
    UiTweens::Pose(*rtButtonBack, instant ? Vec3(1) : scaleButtonInitial, instant ? 1 : 0);
    Object().SetActive(true);
}

void UITweensSelection::AnimateIn(bool ignoreAnimations) {
    Prepare(ignoreAnimations);
    if (ignoreAnimations) {
        imageBackgroundDimmer->SetAlpha(dimmerAlpha);
        // An instant entry reports its end before AnimateIn returns.
        panelController->AnimateInFinished();
        return;
    }
    imageBackgroundDimmer->SetAlpha(0);
    // Joined tweens run beside the one appended before them. The back button is appended after the
    // dimmer and content, so it starts once both are done, and OutBack carries the scale a little
    // past 1 before it settles.
    Tweens::NewSequence(this)
        .Append(UiTweens::Fade(*imageBackgroundDimmer, dimmerAlpha, tweenTimeInAlpha).SetEase(Ease::InSine))
        .Join(UiTweens::ScaleTo(*rtContent, 1, tweenTimeIn).SetEase(Ease::OutBack))
        .Join(UiTweens::Fade(*cgContent, 1, tweenTimeIn).SetEase(Ease::InSine))
        .Append(UiTweens::ScaleTo(*rtButtonBack, 1, tweenTimeIn).SetEase(Ease::OutBack))
        .Join(UiTweens::Fade(*cgButtonBack, 1, tweenTimeIn).SetEase(Ease::InSine))
        .OnComplete([this] { panelController->AnimateInFinished(); });
}

void UITweensSelection::AnimateOut(bool ignoreAnimations) {
    Tweens::Kill(tweenIdButtonStandardContinueDelay);
    // The callback is virtual: for the car screen it also lowers the coin counter.
    const auto finish = [this] {
        Object().SetActive(false);
        panelController->AnimateOutFinished();
    };
    if (ignoreAnimations) {
        finish();
        return;
    }
    // Everything after the first tween is joined, so all parts leave together and finish runs when
    // the longest of them ends.
    Tweens::NewSequence(this)
        .Append(UiTweens::ScaleTo(*rtButtonBack, scaleButtonInitial, tweenTimeOut).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgButtonBack, 0, tweenTimeOut).SetEase(Ease::InSine))
        .Join(UiTweens::ScaleTo(*rtContent, scaleButtonInitial, tweenTimeOut).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgContent, 0, tweenTimeOut).SetEase(Ease::InSine))
        .Join(UiTweens::Fade(*imageBackgroundDimmer, 0, tweenTimeOutAlpha).SetEase(Ease::InSine))
        .OnComplete(finish);
}

}  // namespace Pelmora
