#pragma once

#include <memory>
#include <optional>

#include "engine/core/Curve.h"

namespace Pelmora {

// How a tween's progress, 0 to 1 in time, becomes progress in value. Every ease starts at 0 and ends at 1; Back and
// Elastic pass beyond both on the way. A data file names an ease as it is written here, such as "OutBack".
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Blinks between 0 and 1: the overshoot is the number of flashes, and the In/Out forms crowd them to the end or
    // the start.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// An ease together with its shape settings, or a curve over 0..1.
class EaseShape {
public:
    static constexpr float defaultPeriod = 0.3f;  // Elastic: one swing per 0.3 of the progress

    EaseShape(Ease ease = Ease::OutQuad) : ease(ease) {}

    // For Back the overshoot (1.70158 by default, about 10% beyond the end); for Elastic the amplitude (at least 1)
    // and the period; for Flash the number of flashes (1 by default).
    EaseShape(Ease ease, float overshoot, float period = defaultPeriod)
        : ease(ease), overshoot(overshoot), period(period) {}
    explicit EaseShape(Curve curve) : curve(std::make_shared<const Curve>(std::move(curve))) {}

    // `t` runs from 0 to 1; outside that the value stays at the nearer end.
    float Evaluate(float t) const;

private:
    Ease ease = Ease::OutQuad;
    std::optional<float> overshoot;
    float period = defaultPeriod;
    std::shared_ptr<const Curve> curve;
};

// With the default shape settings.
float Evaluate(Ease ease, float t);

}  // namespace Pelmora
