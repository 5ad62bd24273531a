/*
 * Shows and hides a button's notification effect: a shimmering background gradient and a pulsing
 * indicator. Activate sets the starting state and runs short entry sequences, whose completion
 * starts the endless loops. Entries and loops share one tween id, so Deactivate can stop them
 * together; their kill callbacks then lead to KillEffect, which fades everything out under a
 * second id and ends by hiding the objects through Prepare. Those two ids are also how Activate
 * knows that the effect is busy.
 */
#include "ui/toolkit/UIButtonNotification.h"

#include <memory>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "game/settings/ProjectConstants.h"
#include "ui/toolkit/ColorTweens.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr float entrySeconds = 0.3f;
constexpr float exitSeconds = 0.15f;
constexpr float shimmerSeconds = 1;  // each colour change of the background loop
constexpr float pulseSeconds = 0.6f;
constexpr float pulseLarge = 1.1f;
constexpr float pulseSmall = 0.9f;
const Color disabledLight{0.78f, 0.78f, 0.78f, 1};
const Color disabledDark{0.39f, 0.39f, 0.39f, 1};

// The tween works on the group through references, so the group has to outlive it.
Tween GroupAlpha(CanvasGroup& group, float to, float seconds) {
    return Tweens::To(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, seconds);
}

}  // namespace

void UIButtonNotification::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, containerIndicator, containerIndicatorTweenTarget, containerIndicatorTweenTargetLoop,
                          canvasGroupIndicator, gradientEffect, useGradientColorFromRemoteParameter,
                          colorGradientLinear1, colorGradientLinear2);
}

std::string UIButtonNotification::EffectId() const {
    return "ButtonNotification" + std::to_string(Object().InstanceId());
}

std::string UIButtonNotification::KillId() const {
    return "KillEffect" + std::to_string(Object().InstanceId());
}

void UIButtonNotification::Prepare() {
    isPrepared = true;
    if (containerIndicator) containerIndicator->SetObjectActive(false);
    if (gradientEffect) gradientEffect->SetObjectActive(false);
}

void UIButtonNotification::OnFirstFrame() {
    if (!gradientColorsIsSet) SetGradientColor();
}

void UIButtonNotification::SetGradientColor() {
    // Unless the colours are supplied from elsewhere, the gradient's own are taken as the active
    // pair. This has to happen before the shimmer or Deactivate changes them, which is why
    // gradientColorsIsSet guards both callers.
    if (!useGradientColorFromRemoteParameter && gradientEffect) {
        colorGradientLinear1 = gradientEffect->color1;
        colorGradientLinear2 = gradientEffect->color2;
    }
    colorGradientLinear1Disabled = disabledLight;
    colorGradientLinear2Disabled = disabledDark;
    gradientColorsIsSet = true;
}

void UIButtonNotification::Activate(bool changeBackground, bool useIndicator, bool tweenBackground, bool tweenIndicator,
                                    bool withoutAlpha) {
    // A request made during an entry, a loop or a fade is dropped, not queued. An effect shown
    // without tweens has neither id running, so it can be activated again.
    if (Tweens::IsTweening(EffectId()) || Tweens::IsTweening(KillId())) return;
    Prepare();
    if (!gradientColorsIsSet) SetGradientColor();
    if (changeBackground && gradientEffect) {
        gradientEffect->color1 = colorGradientLinear1;
        gradientEffect->color2 = colorGradientLinear2;
        // Starts at 0 only when the entry below will raise it. Without the tween the background
        // stands at full intensity, and no shimmer is started for it.
        if (!withoutAlpha) gradientEffect->intensity = tweenBackground ? 0 : 1;
        gradientEffect->SetObjectActive(true);
    }
    const bool indicator = useIndicator && containerIndicator;
    if (indicator) {
        const Vec3 start = tweenIndicator ? ProjectConstants::scaleButtonInitial : Vec3(1);
        if (containerIndicatorTweenTarget) containerIndicatorTweenTarget->SetLocalScale(start);
        if (containerIndicatorTweenTargetLoop) {
            // The pulse begins at its small size because each round of the loop ends there, so the
            // first round looks like the later ones.
            containerIndicatorTweenTargetLoop->SetLocalScale(tweenIndicator ? Vec3(pulseSmall, pulseSmall, 1)
                                                                            : Vec3(1));
        }
        if (canvasGroupIndicator) canvasGroupIndicator->alpha = tweenIndicator ? 0 : 1;
        containerIndicator->SetObjectActive(true);
    }

    if (withoutAlpha) {
        if (gradientEffect) gradientEffect->intensity = 1;
        StartBackgroundLoop();
    } else if (changeBackground && tweenBackground && gradientEffect) {
        // Shared by both callbacks to tell completion from an early kill. Once the entry has
        // completed, the loop has taken over, and a fade started from here would hide the effect
        // just as it begins.
        auto finished = std::make_shared<bool>(false);
        Tweens::NewSequence(this)
            .SetId(EffectId())
            .Append(ColorTweens::GradientIntensity(*gradientEffect, 1, entrySeconds).SetEase(Ease::Linear))
            .OnComplete([this, finished] {
                *finished = true;
                StartBackgroundLoop();
            })
            .OnKill([this, finished] {
                if (!*finished) KillEffect();
            });
    }
    if (indicator && tweenIndicator) {
        auto finished = std::make_shared<bool>(false);
        // This runs beside the background's sequence under the same id, so one kill reaches both.
        Sequence entry = Tweens::NewSequence(this).SetId(EffectId());
        if (canvasGroupIndicator) {
            entry.Join(GroupAlpha(*canvasGroupIndicator, 1, entrySeconds).SetEase(Ease::InSine));
        }
        if (containerIndicatorTweenTarget) {
            entry.Join(Tweens::Scale(*containerIndicatorTweenTarget, 1, entrySeconds).SetEase(Ease::OutBack));
        }
        entry
            .OnComplete([this, finished] {
                *finished = true;
                StartIndicatorLoop();
            })
            .OnKill([this, finished] {
                if (!*finished) KillEffect();
            });
    }
}

void UIButtonNotification::StartBackgroundLoop() {
    if (!gradientEffect) return;
    Gradient& gradient = *gradientEffect;
    // The two colours swap and swap back, half a second apart: color1 changes from 0 to 1 and from
    // 1 to 2, color2 from 0.5 to 1.5 and from 1.5 to 2.5. A round thus lasts 2.5 seconds and ends
    // on the colours it began with, so it repeats without a jump. The start times are written for
    // a shimmerSeconds of 1; a longer one would make the two changes of each colour overlap.
    Tweens::NewSequence(this)
        .SetId(EffectId())
        .Insert(0, ColorTweens::GradientColor1(gradient, colorGradientLinear2, shimmerSeconds).SetEase(Ease::Linear))
        .Insert(0.5f, ColorTweens::GradientColor2(gradient, colorGradientLinear1, shimmerSeconds).SetEase(Ease::Linear))
        .Insert(1, ColorTweens::GradientColor1(gradient, colorGradientLinear1, shimmerSeconds).SetEase(Ease::Linear))
        .Insert(1.5f, ColorTweens::GradientColor2(gradient, colorGradientLinear2, shimmerSeconds).SetEase(Ease::Linear))
        .SetLoops(-1)
        .OnKill([this] { KillEffect(); });
}

void UIButtonNotification::StartIndicatorLoop() {
    if (!containerIndicatorTweenTargetLoop) return;
    Transform& pulse = *containerIndicatorTweenTargetLoop;
    // One round takes 1.2 seconds, from 0.9 up to 1.1 and back. It repeats until killed, so its
    // kill callback needs no completion flag.
    Tweens::NewSequence(this)
        .SetId(EffectId())
        .Append(Tweens::Scale(pulse, pulseLarge, pulseSeconds).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(pulse, pulseSmall, pulseSeconds).SetEase(Ease::InSine))
        .SetLoops(-1)
        .OnKill([this] { KillEffect(); });
}

void UIButtonNotification::KillEffect() {
    // Killing the shared id can call this once for the background and once for the indicator; the
    // second call finds the fade running and leaves it alone.
    if (Tweens::IsTweening(KillId())) return;
    Sequence fade = Tweens::NewSequence(this).SetId(KillId());
    if (gradientEffect)
        fade.Join(ColorTweens::GradientIntensity(*gradientEffect, 0, exitSeconds).SetEase(Ease::Linear));
    // An indicator that was not shown is left out of the fade.
    if (containerIndicator && containerIndicator->Object().IsActiveSelf()) {
        if (canvasGroupIndicator) fade.Join(GroupAlpha(*canvasGroupIndicator, 0, exitSeconds).SetEase(Ease::InSine));
        if (containerIndicatorTweenTarget) {
            fade.Join(Tweens::Scale(*containerIndicatorTweenTarget, ProjectConstants::scaleButtonInitial, exitSeconds)
                          .SetEase(Ease::InSine));
        }
    }
    // The objects stay active until the fade is over, as hiding them earlier would cut it off.
    fade.OnComplete([this] { Prepare(); });
}

void UIButtonNotification::Deactivate() {
    const bool showing = (gradientEffect && gradientEffect->Object().IsActiveSelf()) ||
                         (containerIndicator && containerIndicator->Object().IsActiveSelf());
    // Kill returns how many tweens it stopped. If there were some, their callbacks start the fade,
    // and hiding here would spoil it. At zero nothing would trigger a fade, so an effect standing
    // still is hidden at once.
    if (Tweens::Kill(EffectId()) == 0 && showing) Prepare();
    if (gradientEffect) {
        // The grey pair is set at once, even while the intensity is still fading. Activate puts
        // the active pair back when it changes the background.
        gradientEffect->color1 = colorGradientLinear1Disabled;
        gradientEffect->color2 = colorGradientLinear2Disabled;
    }
}

}  // namespace Pelmora::TamblinUi
