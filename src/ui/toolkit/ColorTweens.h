/*
 * Builds tweens by handing the tween engine a target, a getter, a setter, an end value and a
 * duration in seconds. The lambdas hold the target by reference, so they may only run while that
 * graphic or gradient exists.
 */
#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Graphic.h"

// Tweens of the colours that the toolkit's effects change.
namespace Pelmora::TamblinUi::ColorTweens {

inline Tween GraphicColor(Graphic& graphic, Color to, float seconds) {
    return Tweens::To(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; }, to, seconds);
}

// Takes a bare alpha as its end value, yet the getter and setter still exchange the whole colour.
inline Tween GraphicAlpha(Graphic& graphic, float to, float seconds) {
    return Tweens::Alpha(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; }, to, seconds);
}

inline Tween GradientColor1(Gradient& gradient, Color to, float seconds) {
    return Tweens::To(
        gradient, [&gradient] { return gradient.color1; }, [&gradient](Color c) { gradient.color1 = c; }, to, seconds);
}

inline Tween GradientColor2(Gradient& gradient, Color to, float seconds) {
    return Tweens::To(
        gradient, [&gradient] { return gradient.color2; }, [&gradient](Color c) { gradient.color2 = c; }, to, seconds);
}

// Tweens a plain number, so the setter takes a float where the colour tweens take a Color.
inline Tween GradientIntensity(Gradient& gradient, float to, float seconds) {
    return Tweens::To(
        gradient, [&gradient] { return gradient.intensity; }, [&gradient](float v) { gradient.intensity = v; }, to,
        seconds);
}

}  // namespace Pelmora::TamblinUi::ColorTweens
