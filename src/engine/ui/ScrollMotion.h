#pragma once

namespace Pelmora {

enum class MovementType { Unrestricted, Elastic, Clamped };

// The motion of a scroll view's content along one axis, in canvas units and seconds. The view and the content are
// spans of that axis; a content shorter than the view is treated as the view's length, kept at its pivot.
namespace ScrollMotion {

struct Span {
    float min = 0;
    float max = 0;
};

struct Settings {
    MovementType movement = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds that an overshoot takes to settle
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of its speed that a gliding content keeps after a second
};

// Speeds below this stop, in units a second.
inline constexpr float restingSpeed = 1;

// How far the content must move to lie within the view: 0 when it does.
float Offset(Span view, Span content, float contentPivot);

// The part of an overshoot that a drag shows: it grows ever slower, towards the view's length.
float RubberBand(float overshoot, float viewLength);

// A critically damped spring towards `target`, which changes `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

// Where a released content goes in `seconds`: back into the view under elasticity, else on by its inertia, and
// never out of the view when clamped. `position` is any point that moves with the content, such as its anchor.
float Glide(Span view, Span content, float contentPivot, float position, float& velocity, const Settings& settings,
            float seconds);

}  // namespace ScrollMotion

}  // namespace Pelmora
