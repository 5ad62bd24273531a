/*
 * Animates the gradient on its own object with endless tweens. Both entry points set the start
 * state first and then build sequences under one shared id, by which OnDisable ends them. The
 * angle keeps growing from loop to loop, while the two colours run to each other's start value and
 * back.
 */
#include "ui/toolkit/UIGradientTweener.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Gradient.h"
#include "ui/toolkit/ColorTweens.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr const char* gradientId = "gradient";
constexpr float angleTarget = 320;  // degrees

Tween Angle(Gradient& gradient, float to, float seconds) {
    return Tweens::To(
        gradient, [&gradient] { return gradient.angle; }, [&gradient](float a) { gradient.angle = a; }, to, seconds);
}

}  // namespace

void UIGradientTweener::Bind(Fields& fields) {
    PELMORA_BIND(fields, colorGradientInitial1, colorGradientInitial2, colorGradientTween1, colorGradientTween2,
                 angleInitial, tweenSpeedAngle, tweenSpeedGradient, onlyAngle);
}

void UIGradientTweener::OnCreate() {
    gradient = Object().Find<Gradient>();
}

void UIGradientTweener::OnDisable() {
    Tweens::Kill(gradientId);
}

void UIGradientTweener::SetupGradient() {
    if (!gradient) return;
    gradient->angle = angleInitial;
    // The colours found on the gradient replace the bound ones and become the two ends of the
    // swap. With onlyAngle set they are not read.
    if (!onlyAngle) {
        colorGradientInitial1 = gradient->color1;
        colorGradientInitial2 = gradient->color2;
    }
    colorGradientTween1 = colorGradientInitial1;
    colorGradientTween2 = colorGradientInitial2;
}

void UIGradientTweener::ActivateTween() {
    SetupGradient();
    if (!gradient) return;
    Gradient& target = *gradient;
    // Incremental loops carry on by the same difference: from 12 the first goes to 320 and the
    // next to 628, 308 degrees each.
    Tweens::NewSequence(this)
        .SetId(gradientId)
        .Append(Angle(target, angleTarget, tweenSpeedAngle).SetEase(Ease::InOutSine))
        .SetLoops(-1, LoopType::Incremental);
    // Each colour heads for the other's start, so after one pass the two have changed places; Yoyo
    // then runs the pass backwards.
    Tweens::NewSequence(this)
        .SetId(gradientId)
        .Append(ColorTweens::GradientColor1(target, colorGradientTween2, tweenSpeedGradient).SetEase(Ease::InOutSine))
        .Join(ColorTweens::GradientColor2(target, colorGradientTween1, tweenSpeedGradient).SetEase(Ease::InOutSine))
        .SetLoops(-1, LoopType::Yoyo);
}

void UIGradientTweener::ActivateTweenOnlyAngle(float initialAngle, float duration) {
    angleInitial = initialAngle;
    // Stays set, so a later SetupGradient also leaves the initial colours as they are.
    onlyAngle = true;
    SetupGradient();
    if (!gradient) return;
    Tweens::NewSequence(this)
        .SetId(gradientId)
        .Append(Angle(*gradient, angleTarget, duration).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Incremental);
}

}  // namespace Pelmora::TamblinUi
