/*
 * Shows the welcome-back claims and leads every way of closing through DismissPopup. Claim, GoBack
 * and OnVideoSuccess differ in the value of adSuccess, which they set before dismissing.
 * DelayedShow runs separately, as a routine that reveals the claim button later.
 */
#include "ui/game/popups/UIPopupWelcomeBack.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "ui/game/tweens/UITweensPopup.h"
#include "ui/toolkit/UIButtonNotification.h"

namespace Pelmora {
namespace {

constexpr float claimScaleTime = 0.2f;      // s
constexpr float claimForAdMoveTime = 0.1f;  // s
constexpr float claimForAdShownX = 142.5f;  // canvas units

}  // namespace

void UIPopupWelcomeBack::Bind(Fields& fields) {
    UIPopup::Bind(fields);
    PELMORA_BIND(fields, buttonClaim, buttonClaimForAd, buttonNotification);
}

void UIPopupWelcomeBack::OnEnable() {
    Listen(buttonClaim->onClick, &UIPopupWelcomeBack::Claim);
    // The claim for a video has no reward yet: its tap does nothing.
}

void UIPopupWelcomeBack::FillContent() {
    buttonNotification->Activate(true, true, true, true, true);
}

void UIPopupWelcomeBack::DelayedShow(float waitTime) {
    StartRoutine(ShowClaimAfter(waitTime));
}

Routine UIPopupWelcomeBack::ShowClaimAfter(float waitTime) {
    co_await Wait::Seconds(waitTime);
    Transform& claim = buttonClaim->Object().GetTransform();
    buttonClaim->SetObjectActive(true);
    // The scale tween grows from the current scale, so x and y are set to 0 first. Z starts at 1
    // and stays there. The scaling takes 0.2 s and the slide 0.1 s, so the video claim has moved
    // aside before the claim button is full size.
    claim.SetLocalScale(Vec3(0, 0, 1));
    Tweens::Scale(claim, Vec3(1), claimScaleTime);
    Tweens::MoveLocalX(buttonClaimForAd->Object().GetTransform(), claimForAdShownX, claimForAdMoveTime);
}

void UIPopupWelcomeBack::Claim() {
    adSuccess = false;
    DismissPopup();
}

void UIPopupWelcomeBack::GoBack() {
    Claim();
}

void UIPopupWelcomeBack::OnVideoSuccess() {
    adSuccess = true;
    DismissPopup();
}

void UIPopupWelcomeBack::DismissPopup() {
    buttonNotification->Deactivate();
    // The exit may be asked for before OnCreate has set up the controller, so this makes sure of
    // it first.
    if (!isSetTweensController) SetupTweensController();
    tweensController->AnimateOut(false);
}

}  // namespace Pelmora
