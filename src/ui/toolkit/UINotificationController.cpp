/*
 * Plays a message as one tween sequence of entry, wait and exit. The moving values start from the
 * hidden state set by PrepareNotification, which runs in the first frame and again when a sequence
 * is killed. A new message kills the running sequence by its id, which resets the views, and then
 * builds its own.
 */
#include "ui/toolkit/UINotificationController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Culture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Text.h"
#include "game/settings/ProjectConstants.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr const char* toastId = "ShowNotificationMsg";
constexpr float hiddenY = 200;  // canvas units above its place
constexpr float shownIntensity = 0.5f;

Tween Intensity(Gradient& gradient, float to, float seconds) {
    return Tweens::To(
        gradient, [&gradient] { return gradient.intensity; }, [&gradient](float v) { gradient.intensity = v; }, to,
        seconds);
}

Tween TextAlpha(Text& text, float to, float seconds) {
    return Tweens::Alpha(
        text, [&text] { return text.color; }, [&text](Color c) { text.color = c; }, to, seconds);
}

}  // namespace

void UINotificationController::Bind(Fields& fields) {
    PELMORA_BIND(fields, containerNotificationMsg, textNotificationMsg, timeShow, timeHide);
    PELMORA_BIND_OPTIONAL(fields, gradientNotificationMsg);
}

void UINotificationController::PrepareNotification() {
    if (gradientNotificationMsg) gradientNotificationMsg->intensity = 0;
    if (textNotificationMsg) {
        Text& text = *textNotificationMsg;
        text.SetAlpha(0);
        text.GetTransform().SetLocalY(hiddenY);
        text.GetTransform().SetLocalScale(ProjectConstants::scaleButtonInitial);
    }
    if (containerNotificationMsg) containerNotificationMsg->SetObjectActive(false);
}

void UINotificationController::ShowNotificationMsg(const std::string& textNotification, float duration) {
    if (!textNotificationMsg || !containerNotificationMsg) return;
    // Must come before the new sequence takes the same id, or that one would be killed too. The
    // old sequence's OnKill restores the hidden state, so the new entry starts from there even
    // when it interrupts a toast.
    Tweens::Kill(toastId);
    Text& text = *textNotificationMsg;
    RectTransform& place = text.GetRect();
    text.SetText(Culture::ToUpper(textNotification));

    Sequence toast = Tweens::NewSequence(this).SetId(toastId);
    const Ref<RectTransform> container = containerNotificationMsg;
    // The reset leaves the container inactive, so each toast has to switch it on again for its
    // entry to be seen.
    toast.OnStart([container] {
        if (container) container->SetObjectActive(true);
    });
    // Join runs beside the tween appended last, so move, scale, alpha and intensity share one
    // span. With the default times, a duration of 2 takes 0.25 + 2 + 0.15 = 2.4 seconds in all.
    toast.Append(Tweens::AnchorPosY(place, 0, timeShow).SetEase(Ease::OutQuart));
    toast.Join(Tweens::Scale(place, 1, timeShow).SetEase(Ease::OutQuart));
    toast.Join(TextAlpha(text, 1, timeShow).SetEase(Ease::OutQuart));
    if (gradientNotificationMsg) {
        toast.Join(Intensity(*gradientNotificationMsg, shownIntensity, timeShow).SetEase(Ease::InSine));
    }
    toast.AppendInterval(duration);
    // The exit ends at the same scale, alpha and intensity that PrepareNotification sets, so the
    // reset after it makes no jump in them.
    toast.Append(Tweens::AnchorPosY(place, hiddenY, timeHide).SetEase(Ease::OutQuart));
    toast.Join(Tweens::Scale(place, ProjectConstants::scaleButtonInitial, timeHide).SetEase(Ease::OutQuart));
    toast.Join(TextAlpha(text, 0, timeHide).SetEase(Ease::OutQuart));
    if (gradientNotificationMsg) toast.Join(Intensity(*gradientNotificationMsg, 0, timeHide).SetEase(Ease::InSine));
    // Covers a toast that ran to its end as well as one cut short by the next message.
    toast.OnKill([this] { PrepareNotification(); });
}

}  // namespace Pelmora::TamblinUi
