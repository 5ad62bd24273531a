/*
 * Turns pointer events into a pressed or released look, a click sound and a timed hold. The event
 * trigger calls the two delegates, which decide from the hold flags whether a press or release
 * goes through, while OnFrame watches the time since the press and raises those flags. Both looks
 * are applied by Look, which replaces the tween still running.
 */
#include "ui/toolkit/UIButton.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/audio/AudioManager.h"

namespace Pelmora::TamblinUi {

void UIButton::Bind(Fields& fields) {
    PELMORA_BIND(fields, tweenType, scaleDefault, scalePressed, posyDefault, posyPressed, duration, easeTypePressed,
                 easeTypeNotPressed, useColorTransition, colorTransitionBase, colorTransitionTarget, isPartOfScroll,
                 playDefaultButtonSfx, allowHold, allowHoldActions, allowHoldAndStay, timeToHoldAction);
    PELMORA_BIND_OPTIONAL(fields, tweenTarget, imageTargetTransition, scrollRect);
}

void UIButton::OnCreate() {
    trigger = &Object().GetOrAdd<EventTrigger>();
}

void UIButton::OnFirstFrame() {
    trigger->pointerDown.Subscribe(this, &UIButton::OnPointerDownDelegate);
    trigger->pointerUp.Subscribe(this, &UIButton::OnPointerUpDelegate);
}

void UIButton::OnEnable() {
    if (!tweenTarget) tweenTarget = &GetTransform();
}

// Drops a height change still waiting for its delay, then releases the button without a click.
void UIButton::OnDisable() {
    Tweens::Kill(PressedPosYId());
    DeactivateAutoHold(true);
}

void UIButton::OnFrame() {
    if (!allowHold) return;
    if (!isDown) {
        downTime = 0;
        return;
    }
    // holdJustEnabled limits a press to one hold and is cleared on release. With timeToHoldAction
    // at 0.5, a press at 10.0 becomes a hold on the first frame later than 10.5.
    if (holdJustEnabled || Time::RealNow() - downTime <= timeToHoldAction) return;
    if (allowHoldActions) InvokeIfSet(actionOnHoldStart);
    holdJustEnabled = true;
    if (allowHoldAndStay) {
        isAutoHeld = true;
        // The pointer is still down from the press that began the hold; this flag keeps its
        // release from ending the hold.
        autoHoldJustEnabled = true;
    } else {
        downTime = 0;
    }
}

void UIButton::OnPointerDownDelegate() {
    if (!isAutoHeld || autoHoldJustEnabled) {
        OnPointerDown(false);
    } else {
        // The button has stayed held since an earlier press, so this tap ends the hold instead of
        // starting a new press.
        DeactivateAutoHold(false);
    }
}

void UIButton::OnPointerUpDelegate() {
    if (autoHoldJustEnabled) {
        // The hold has just begun: the button stays pressed until the next tap.
        isDown = false;
        holdJustEnabled = false;
        autoHoldJustEnabled = false;
    } else if (!isAutoHeld) {
        holdJustEnabled = false;
        OnPointerUp(false);
    }
}

void UIButton::DeactivateAutoHold(bool onDisable) {
    downTime = 0;
    isAutoHeld = false;
    if (allowHoldActions) InvokeIfSet(actionOnAutoHoldEnd);
    OnPointerUp(onDisable);
}

void UIButton::OnPointerDown(bool tweenOnly) {
    Look(scalePressed, posyPressed, colorTransitionTarget, easeTypePressed);
    if (tweenOnly) return;
    isDown = true;
    downTime = Time::RealNow();
}

void UIButton::OnPointerUp(bool onDisable) {
    Look(scaleDefault, posyDefault, colorTransitionBase, easeTypeNotPressed);
    // A release that belongs to a scroll drag makes no click. This works only while isDragged is
    // still set, so OnEndDrag has to come after the release.
    const bool dragging = isPartOfScroll && isDragged;
    if (!onDisable && playDefaultButtonSfx && !dragging && AudioManager::instance) {
        AudioManager::instance->PlayButtonClick();
    }
    isDown = false;
}

void UIButton::Look(float scale, float posY, Color tint, Ease ease) {
    if (tweenTarget) {
        // Without this a quick release would leave two tweens driving the same value.
        lookTween.Kill();
        lookTween = tweenType == TweenType::Scale ? Tweens::Scale(*tweenTarget, scale, duration)
                                                  : Tweens::MoveLocalY(*tweenTarget, posY, duration);
        lookTween.SetEase(ease);
    }
    if (useColorTransition && imageTargetTransition) {
        Image& image = *imageTargetTransition;
        tintTween.Kill();
        tintTween = Tweens::To(
                        image, [&image] { return image.color; }, [&image](Color c) { image.color = c; }, tint, duration)
                        .SetEase(Ease::InSine);
    }
}

void UIButton::OnBeginDrag(PointerEvent&) {
    isDragged = true;
}

void UIButton::OnEndDrag(PointerEvent&) {
    isDragged = false;
}

std::string UIButton::PressedPosYId() const {
    // The instance id keeps a kill on this button from reaching the delayed changes of others.
    return "SetPressedPosY" + std::to_string(Object().InstanceId());
}

void UIButton::SetPressedPosY(float newPosY, float changeDelay, bool useDurationAsDelay) {
    if (posyPressed == newPosY) return;
    // A negative delay counts as zero and applies at once. The height is read at the next press,
    // so a button already down does not move to it.
    const float delay = useDurationAsDelay ? duration : std::max(changeDelay, 0.0f);
    if (delay <= 0) {
        posyPressed = newPosY;
        return;
    }
    Tweens::NewSequence(this)
        .AppendInterval(delay)
        .AppendCallback([this, newPosY] { posyPressed = newPosY; })
        .SetId(PressedPosYId());
}

void UIButton::SetTransitionColors(Color cBase, Color cTarget) {
    // The caller's alpha is replaced by 1, so these tints end opaque.
    colorTransitionBase = Color{cBase.r, cBase.g, cBase.b, 1};
    colorTransitionTarget = Color{cTarget.r, cTarget.g, cTarget.b, 1};
}

}  // namespace Pelmora::TamblinUi
