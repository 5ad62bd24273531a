/*
 * Works out one axis of a scroll view's motion from plain numbers, keeping no state: the caller
 * holds the velocity and passes it in by reference. Glide picks between spring, inertia and rest
 * for a frame, using Offset to learn how far the content lies outside the view.
 */
#include "engine/ui/ScrollMotion.h"

#include <cmath>

namespace Pelmora::ScrollMotion {

float Offset(Span view, Span content, float contentPivot) {
    const float viewLength = view.max - view.min;
    const float contentLength = content.max - content.min;
    // With a view of 0 to 100, a content of 0 to 40 and pivot 1, the span widens to -60 to 40, and
    // the result is 60: the content's upper end goes to the view's. Once widened, the content can
    // leave a gap at one end at most.
    if (contentLength < viewLength) {
        const float excess = viewLength - contentLength;
        content.min -= excess * contentPivot;
        content.max += excess * (1 - contentPivot);
    }
    if (content.min > view.min) return view.min - content.min;
    if (content.max < view.max) return view.max - content.max;
    return 0;
}

float RubberBand(float overshoot, float viewLength) {
    if (viewLength <= 0) return 0;
    constexpr float stiffness = 0.55f;
    // An overshoot of 100 in a view of 100 shows as (1 - 1 / 1.55) * 100, about 35.
    const float shown = (1 - 1 / (std::abs(overshoot) * stiffness / viewLength + 1)) * viewLength;
    return overshoot < 0 ? -shown : shown;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    // Keeps the division below finite when the elasticity is 0.
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float push = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * push) * decay;
    float result = target + (change + push) * decay;
    // A spring this stiff never passes its target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

float Glide(Span view, Span content, float contentPivot, float position, float& velocity, const Settings& settings,
            float seconds) {
    const float offset = Offset(view, content, contentPivot);
    float result = position;
    if (settings.movement == MovementType::Elastic && offset != 0) {
        result = SmoothDamp(position, position + offset, velocity, settings.elasticity, seconds);
    } else if (settings.inertia) {
        // The power makes the slowdown independent of the frame rate: at a rate of 0.135, a speed
        // of 1000 is 135 after one second, however many frames that took.
        velocity *= std::pow(settings.decelerationRate, seconds);
        result = position + velocity * seconds;
    } else {
        velocity = 0;
    }
    if (settings.movement == MovementType::Clamped) {
        const float moved = result - position;
        // The span is shifted by the planned move, so the end is checked where the content would
        // land.
        const float back = Offset(view, {content.min + moved, content.max + moved}, contentPivot);
        if (back != 0) velocity = 0;
        result += back;
    }
    if (std::abs(velocity) < restingSpeed) velocity = 0;
    return result;
}

}  // namespace Pelmora::ScrollMotion
