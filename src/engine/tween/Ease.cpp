/*
 * Maps a tween's time to eased progress. Evaluate prefers a curve when there is one, otherwise
 * pins both ends and picks a formula. Most shapes are written once, in the form that starts
 * slowly, and Out and InOut mirror that form; shapes with settings of their own do the same
 * mirroring inside the switch. Nothing is remembered between calls, so times may come in any
 * order.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Pelmora {
namespace {

constexpr float backOvershoot = 1.70158f;
// The extra overshoot that makes InOutBack reach the same height on both sides.
constexpr float backInOutFactor = 1.525f;

// The second half is the first turned about the middle: Quad gives 0.125 at 0.25 and 0.875 at
// 0.75.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}
float Expo(float t) {
    // The power alone would give 2^-10, about 0.001, at 0 and not a true 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
// Four falling arcs, each a parabola that touches 1 at its ends.
float OutBounceCurve(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    const auto arc = [](float u, float centre, float lift) { return n * (u - centre) * (u - centre) + lift; };
    // `n` is `d` squared, so this arc reaches 1 exactly at 1 / d, where the next begins at 0.25 +
    // 0.75 = 1. Changing one constant alone would break the joins.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(t, 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t, 2.25f / d, 0.9375f);
    return arc(t, 2.625f / d, 0.984375f);
}
float Bounce(float t) {
    return 1 - OutBounceCurve(1 - t);
}

float Back(float t, float s) {
    // Negative while t is below s / (s + 1), about 0.63 by default, and 1 at the end for any `s`.
    return t * t * ((s + 1) * t - s);
}

float Elastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // An amplitude below 1 would put 1 / a outside the range of asin and give NaN.
    const float a = std::max(1.0f, amplitude);
    // Shifts the sine so that it is -1 / a at t = 1, which makes the result 1 there for any
    // amplitude.
    const float shift = period / (2 * pi) * std::asin(1 / a);
    return -(a * std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * pi / period));
}

// A triangle wave over `flashes` half swings that ends at 1; `progress` is the already eased time.
float FlashWave(float progress, float flashes) {
    // An odd number of half swings ends at the top.
    const int halfSwings = 2 * std::max(0, int(std::round(flashes)) - 1) + 1;
    // Three flashes make 5 half swings: progress 0.3 is phase 1.5, half way down the first fall.
    // Progress 1 is phase 5, an odd step with nothing within it, which gives 1.
    const float phase = progress * float(halfSwings);
    const float step = std::floor(phase);
    const float within = phase - step;
    return int(step) % 2 == 0 ? within : 1 - within;
}

}  // namespace

float EaseShape::Evaluate(float t) const {
    // The curve's own end values count here, not the fixed 0 and 1 below.
    if (curve) return curve->Evaluate(Clamp01(t));
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    // One optional setting serves three families, each with its own default.
    const float back = overshoot.value_or(backOvershoot);
    const float amplitude = overshoot.value_or(1);
    const float flashes = overshoot.value_or(1);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InQuint: return Quint(t);
        case Ease::OutQuint: return Out(Quint, t);
        case Ease::InOutQuint: return InOut(Quint, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InCirc: return Circ(t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::InOutCirc: return InOut(Circ, t);
        case Ease::InElastic: return Elastic(t, amplitude, period);
        case Ease::OutElastic: return 1 - Elastic(1 - t, amplitude, period);
        case Ease::InOutElastic:
            return t < 0.5f ? Elastic(2 * t, amplitude, period) / 2 : 1 - Elastic(2 - 2 * t, amplitude, period) / 2;
        case Ease::InBack: return Back(t, back);
        case Ease::OutBack: return 1 - Back(1 - t, back);
        case Ease::InOutBack: {
            // Halving the curve also halves its dip, so `s` grows to about 2.595: that dips by
            // 0.2, and by 0.1 once halved.
            const float s = back * backInOutFactor;
            return t < 0.5f ? Back(2 * t, s) / 2 : 1 - Back(2 - 2 * t, s) / 2;
        }
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return OutBounceCurve(t);
        case Ease::InOutBounce: return InOut(Bounce, t);
        case Ease::Flash: return FlashWave(t, flashes);
        case Ease::InFlash: return FlashWave(Quad(t), flashes);
        case Ease::OutFlash: return FlashWave(Out(Quad, t), flashes);
        case Ease::InOutFlash: return FlashWave(InOut(Quad, t), flashes);
    }
    return t;
}

float Evaluate(Ease ease, float t) {
    return EaseShape(ease).Evaluate(t);
}

}  // namespace Pelmora
