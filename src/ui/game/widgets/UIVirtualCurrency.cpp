/*
 * The counter displays the balance held by its VirtualCurrencyController and animates changes to
 * it. Refresh counts between the old and new balance, while TweenIn counts up from zero as the
 * body slides in. For a coin flight, PrepareVcCurrencyAnimation shows the "+N" text and readies
 * the shine, BumpVcIcon answers single coins, and BumpVcIconFinished drains the text and hides
 * both again. VcTextAdded plays the text's whole course without a flight. Named tweens are tracked
 * by ids from TweenId, which these methods use to replace or skip a running effect.
 */
#include "ui/game/widgets/UIVirtualCurrency.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Text.h"
#include "game/economy/VirtualCurrencyController.h"
#include "game/settings/ProjectConstants.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/toolkit/Extensions.h"
#include "ui/toolkit/UICurrencyAnimationController.h"

namespace Pelmora {
namespace {

using TamblinUi::Extensions::KiloFormat;
using namespace ProjectConstants;

constexpr float entryDuration = 0.25f;          // s
constexpr float exitDuration = 0.15f;           // s
constexpr float addedTextStartY = -212;         // local y of the "+N" text when it appears
constexpr float addedTextRestY = -162;          // and where it rises to
constexpr float addedTextFadeOut = 0.3f;        // s
constexpr Vec3 bumpPunch{0.1f, 0.1f, 0};        // of the icon's scale, for each coin
constexpr Vec3 finishedPunch{0.15f, 0.15f, 0};  // after the last coin
constexpr Tweens::Punch iconPunch{6, 3};

// Holds the gradient by reference, so the gradient must outlive the tween.
Tween Shine(Gradient& shine, float intensity, float duration) {
    return Tweens::To(
        shine, [&shine] { return shine.intensity; }, [&shine](float v) { shine.intensity = v; }, intensity, duration);
}

}  // namespace

void UIVirtualCurrency::Bind(Fields& fields) {
    PELMORA_BIND(fields, canvas, virtualCurrencyController, textVcAmount, rtVc, cgVc, containerVcIcon);
    PELMORA_BIND_OPTIONAL(fields, textVcAdded, gradientVcIconMask);
}

// The currency's name is part of the id, so counters for different currencies do not stop each
// other's tweens, while two counters for the same currency share them. Without a controller the id
// falls back to Coins.
std::string UIVirtualCurrency::TweenId(const char* word) const {
    const VcType type = virtualCurrencyController ? virtualCurrencyController->currentVcType : VcType::Coins;
    return std::string(word) + std::string(NameOf(type));
}

std::int64_t UIVirtualCurrency::Balance() const {
    return virtualCurrencyController ? virtualCurrencyController->VcAmount() : 0;
}

int UIVirtualCurrency::ChangedBy() const {
    return virtualCurrencyController ? virtualCurrencyController->vcAmountToChangeBy : 0;
}

void UIVirtualCurrency::ShowBalance(std::int64_t amount) {
    textVcAmount->SetText(KiloFormat(amount));
}

// Also hands the exact balance to the coin animation, so that its running value agrees with the
// text.
void UIVirtualCurrency::ShowFinalBalance() {
    const std::int64_t balance = Balance();
    ShowBalance(balance);
    if (TamblinUi::UICurrencyAnimationController::instance)
        TamblinUi::UICurrencyAnimationController::instance->currentAnimatedValueGold = balance;
}

void UIVirtualCurrency::Refresh(bool useTween, bool valueAdded) {
    const std::int64_t balance = Balance();
    if (!useTween) {
        ShowFinalBalance();
        return;
    }
    const std::string id = TweenId("VirtualCurrency");
    // The running count is stopped first, as two counts would write to the same text in turn.
    Tweens::Kill(id);
    // The count starts from the balance before this change, so a change during a count jumps to that value first.
    const std::int64_t before = valueAdded ? balance - ChangedBy() : balance + ChangedBy();
    // ChangedBy is an amount without direction, which valueAdded supplies. A gain of 50 to a
    // balance of 150 counts from 150 - 50 = 100; a cost of 30 leaving 70 counts from 70 + 30 =
    // 100. On completion the balance is read afresh, so the text ends on the value held then.
    UiTweens::Count(*this, before, balance, countDuration, [this](std::int64_t value) { ShowBalance(value); })
        .SetEase(Ease::InSine)
        .SetId(id)
        .OnComplete([this] { ShowFinalBalance(); });
}

// Sets the state that an entry starts from or, with ignoreAnimations, the one it ends in. The
// object is switched on last, once position, alpha and text are in place, which also undoes the
// switching off at the end of TweenOut.
void UIVirtualCurrency::Prepare(bool ignoreAnimations) {
    isPrepared = true;
    RectTransform& body = rtVc->GetRect();
    if (ignoreAnimations) {
        body.SetAnchoredY(shownY);
        cgVc->alpha = 1;
        body.SetLocalScale(Vec3(1));
        textVcAmount->SetAlpha(1);
        ShowBalance(Balance());
    } else {
        body.SetAnchoredY(hiddenY);
        cgVc->alpha = 0;
        body.SetLocalScale(scaleButtonInitial);
        textVcAmount->SetAlpha(0);
        // Matches the zero from which TweenIn starts its count.
        textVcAmount->SetText("0");
    }
    Object().SetActive(true);
}

// The slide and fades take 0.25 s but the count takes 0.5 s, so completion comes at 0.5 s. The
// balance to count to is read when the sequence is built; ShowFinalBalance picks up a change made
// since. Clearing isPrepared makes the next entry start from the hidden state again.
void UIVirtualCurrency::TweenIn() {
    if (!isPrepared) Prepare(false);
    RectTransform& body = rtVc->GetRect();
    Tweens::NewSequence(this)
        .Append(Tweens::AnchorPosY(body, shownY, entryDuration).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(body, 1.0f, entryDuration).SetEase(Ease::OutBack))
        .Join(UiTweens::Fade(*cgVc, 1, entryDuration).SetEase(Ease::InSine))
        .Join(UiTweens::Fade(*textVcAmount, 1, entryDuration).SetEase(Ease::InSine))
        .Join(UiTweens::Count(*this, 0, Balance(), countDuration, [this](std::int64_t value) { ShowBalance(value); })
                  .SetEase(Ease::InSine))
        .OnComplete([this] {
            ShowFinalBalance();
            isPrepared = false;
        });
}

// The object is switched off only on completion, so the slide and fade stay visible.
void UIVirtualCurrency::TweenOut() {
    RectTransform& body = rtVc->GetRect();
    Tweens::NewSequence(this)
        .Append(Tweens::AnchorPosY(body, hiddenY, exitDuration).SetEase(Ease::OutQuart))
        .Join(Tweens::Scale(body, scaleButtonInitial, exitDuration).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgVc, 0, exitDuration).SetEase(Ease::InSine))
        .Join(UiTweens::Fade(*textVcAmount, 0, exitDuration).SetEase(Ease::InSine))
        .OnComplete([this] { Object().SetActive(false); });
}

void UIVirtualCurrency::ChangeSortingOrder(int sortingOrder) {
    canvas->sortingOrder = sortingOrder;
}

Transform& UIVirtualCurrency::GetCurrencyAnimationDestination() {
    return containerVcIcon->GetTransform();
}

// Callers test textVcAdded first, as it is optional. Alpha drops to 0 before the object is shown,
// so the text does not appear at full strength before its fade. Only y is reset, to -212, from
// where the tweens raise it 50 units to -162.
void UIVirtualCurrency::PrepareAddedText() {
    Transform& place = textVcAdded->GetTransform();
    const Vec3 position = place.LocalPosition();
    textVcAdded->SetAlpha(0);
    place.SetLocalPosition({position.x, addedTextStartY, position.z});
    textVcAdded->SetText("+" + KiloFormat(ChangedBy()));
    textVcAdded->SetObjectActive(true);
}

// The amount is read when the tween is built, not when its turn in a sequence comes. It drains to
// "+0" over the same 0.5 s that a balance count takes.
Tween UIVirtualCurrency::CountAddedTextDown() {
    return UiTweens::Count(*this, ChangedBy(), 0, countDuration,
                           [this](std::int64_t value) { textVcAdded->SetText("+" + KiloFormat(value)); })
        .SetEase(Ease::InSine);
}

// Leaves the text and the shine's object on when its tweens end; BumpVcIconFinished takes them
// away after the last coin.
void UIVirtualCurrency::PrepareVcCurrencyAnimation() {
    containerVcIcon->GetTransform().SetLocalScale(Vec3(1));
    if (gradientVcIconMask) {
        gradientVcIconMask->intensity = 0;
        gradientVcIconMask->SetObjectActive(true);
    }
    if (!textVcAdded) return;
    PrepareAddedText();
    Tweens::MoveLocalY(textVcAdded->GetTransform(), addedTextRestY, entryDuration).SetEase(Ease::InOutSine);
    UiTweens::Fade(*textVcAdded, 1, entryDuration).SetEase(Ease::InSine);
}

void UIVirtualCurrency::VcTextAdded() {
    if (!textVcAdded) return;
    const std::string id = TweenId("vcTextOnly");
    // The old run is stopped before the text is reset, or it would go on moving and rewriting it.
    // A full run lasts 0.25 s of rise, 0.5 s of count and 0.3 s of fade, 1.05 s together.
    Tweens::Kill(id);
    PrepareAddedText();
    Tweens::NewSequence(this)
        .SetId(id)
        .Append(Tweens::MoveLocalY(textVcAdded->GetTransform(), addedTextRestY, entryDuration).SetEase(Ease::InOutSine))
        .Join(UiTweens::Fade(*textVcAdded, 1, entryDuration).SetEase(Ease::InSine))
        .Append(CountAddedTextDown())
        .Append(UiTweens::Fade(*textVcAdded, 0, addedTextFadeOut).SetEase(Ease::InOutSine))
        .OnComplete([this] { textVcAdded->SetObjectActive(false); });
}

// A coin that lands while a bump or the final punch is running adds none of its own, so quick
// arrivals do not pile punches on an icon that is already scaled.
void UIVirtualCurrency::BumpVcIcon() {
    if (Tweens::IsTweening(TweenId("BumpVcIcon")) || Tweens::IsTweening(TweenId("BumpVcIconFinished"))) return;
    Sequence bump = Tweens::NewSequence(this).SetId(TweenId("BumpVcIcon"));
    bump.Insert(
        0, Tweens::PunchScale(containerVcIcon->GetTransform(), bumpPunch, 0.07f, iconPunch).SetEase(Ease::OutSine));
    if (Gradient* shine = gradientVcIconMask.Get()) {
        // The shine reaches 0.5 at 0.05 s, holds until 0.07 s, when the punch ends, and is gone at
        // 0.09 s.
        bump.Insert(0, Shine(*shine, 0.5f, 0.05f).SetEase(Ease::OutQuart));
        bump.Insert(0.07f, Shine(*shine, 0, 0.02f).SetEase(Ease::OutCirc));
    }
}

void UIVirtualCurrency::BumpVcIconFinished() {
    Sequence finished = Tweens::NewSequence(this).SetId(TweenId("BumpVcIconFinished"));
    finished.Insert(
        0, Tweens::PunchScale(containerVcIcon->GetTransform(), finishedPunch, 0.5f, iconPunch).SetEase(Ease::OutSine));
    if (Gradient* shine = gradientVcIconMask.Get()) {
        // The shine peaks at 0.2 s and is out at 0.6 s, after the 0.5 s punch, and only then is
        // its object switched off.
        finished.Insert(0, Shine(*shine, 0.7f, 0.2f).SetEase(Ease::OutQuart));
        finished.Insert(0.2f, Shine(*shine, 0, 0.4f).SetEase(Ease::OutCirc));
        finished.OnComplete([shine] { shine->SetObjectActive(false); });
    }
    // If the text is already draining, a second finish leaves that run alone and does not restart
    // the count.
    if (!textVcAdded || Tweens::IsTweening(TweenId("textVcAdded"))) return;
    Tweens::NewSequence(this)
        .SetId(TweenId("textVcAdded"))
        .Append(CountAddedTextDown())
        .Append(UiTweens::Fade(*textVcAdded, 0, addedTextFadeOut).SetEase(Ease::InOutSine))
        .OnComplete([this] { textVcAdded->SetObjectActive(false); });
}

}  // namespace Pelmora
