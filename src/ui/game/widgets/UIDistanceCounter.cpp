/*
 * Animates the jump counter between a hidden pose and a shown one by tweening its anchored y,
 * scale and alpha. Prepare sets the starting pose, TweenIn moves to the shown pose, and TweenOut
 * goes back and deactivates the object when the motion ends. NewBestJumpRecord chooses one of two
 * badges through isNewRecord; Prepare and ResetNewBestRecord then act on that badge alone, because
 * all three reach it through CurrentBadge.
 */
#include "ui/game/widgets/UIDistanceCounter.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/run/DistanceCounter.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/tweens/UiTweens.h"

namespace Pelmora {
using namespace ProjectConstants;

void UIDistanceCounter::Bind(Fields& fields) {
    PELMORA_BIND(fields, canvas, textDistance, rt, cg, textNewBestJumpRecord, textNoRecordJumpDistance);
}

Text& UIDistanceCounter::CurrentBadge() const {
    return isNewRecord ? *textNewBestJumpRecord : *textNoRecordJumpDistance;
}

void UIDistanceCounter::SetDistance(const std::string& text) {
    textDistance->SetText(text);
}

// With `instant` the counter is at its final pose at once (y 52, scale 1, alpha 1). Without it, it
// waits invisible at y 212 for TweenIn.
void UIDistanceCounter::Prepare(bool instant) {
    isPrepared = true;
    RectTransform& body = rt->GetRect();
    body.SetAnchoredY(instant ? shownY : hiddenY);
    cg->alpha = instant ? 1 : 0;
    body.SetLocalScale(instant ? Vec3(1) : scaleButtonInitial);
    textDistance->SetAlpha(1);
    textDistance->SetText("0");
    Text& badge = CurrentBadge();
    badge.SetObjectActive(false);
    badge.GetTransform().SetLocalScale(scaleButtonInitial);
    badge.SetAlpha(0);
    Object().SetActive(true);
}

void UIDistanceCounter::TweenIn() {
    // A pose set by an earlier Prepare is kept. The flag is cleared when the sequence completes,
    // so a later TweenIn without a Prepare starts from the hidden pose again.
    if (!isPrepared) Prepare(false);
    Object().SetActive(true);
    RectTransform& body = rt->GetRect();
    Tweens::NewSequence(this)
        .Append(Tweens::AnchorPosY(body, shownY, tweenTimeIn).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(body, 1.0f, tweenTimeIn).SetEase(Ease::OutBack))
        .Join(UiTweens::Fade(*cg, 1, tweenTimeIn).SetEase(Ease::InSine))
        .OnComplete([this] { isPrepared = false; });
}

void UIDistanceCounter::TweenOut() {
    RectTransform& body = rt->GetRect();
    Tweens::NewSequence(this)
        .Append(Tweens::AnchorPosY(body, hiddenY, tweenTimeOut).SetEase(Ease::OutQuart))
        .Join(Tweens::Scale(body, scaleButtonInitial, tweenTimeOut).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cg, 0, tweenTimeOut).SetEase(Ease::InSine))
        .OnComplete([this] { Object().SetActive(false); });
}

void UIDistanceCounter::Show() {
    rt->SetActive(true);
}

void UIDistanceCounter::Hide() {
    rt->SetActive(false);
}

void UIDistanceCounter::BringToFront() {
    canvas->sortingOrder = 0;
}

void UIDistanceCounter::BringToBack() {
    canvas->sortingOrder = -1;
}

void UIDistanceCounter::NewBestJumpRecord(bool newRecord) {
    // Set before CurrentBadge is called below, which reads it to pick the badge to animate.
    isNewRecord = newRecord;
    textNewBestJumpRecord->SetObjectActive(newRecord);
    textNoRecordJumpDistance->SetObjectActive(!newRecord);
    // Without either instance the last-jump badge keeps its former text.
    if (!newRecord && DistanceCounter::instance && GameManager::instance) {
        textNoRecordJumpDistance->SetText(DistanceCounter::instance->GetJumpDistanceInMetersOnly(
            SaveDataManager::GetFloat(ppLastJump, 0), GameManager::instance->currentSelectedLevel));
    }
    Text& badge = CurrentBadge();
    badge.SetAlpha(0);
    // The growth starts from whatever scale the badge has; Prepare and ResetNewBestRecord leave
    // scaleButtonInitial on the badge they reset.
    UiTweens::ScaleTo(badge.Object(), 1, tweenTimeIn).SetEase(Ease::OutBack);
    UiTweens::Fade(badge, 1, tweenTimeIn).SetEase(Ease::InSine);
}

void UIDistanceCounter::ResetNewBestRecord() {
    Text& badge = CurrentBadge();
    // The callback holds the badge chosen now, so a change of isNewRecord during the fade does not
    // make it reset the other one.
    UiTweens::Fade(badge, 0, tweenTimeOut).SetEase(Ease::InSine).OnComplete([&badge] {
        badge.SetObjectActive(false);
        badge.GetTransform().SetLocalScale(scaleButtonInitial);
        badge.SetAlpha(0);
    });
}

}  // namespace Pelmora
