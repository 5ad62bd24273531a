#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

// Punches and shakes: short vibrations of a transform that end where it started, or where other motion took it
// meanwhile. Positions are local and in world units, rotations in degrees about the transform's own axes, durations in
// seconds.
namespace Pelmora::Tweens {

struct Punch {
    // Swings per second.
    int vibrato = 10;
    // How far each swing back goes beyond the start, from 0 (not at all) to 1 (as far as the punch).
    float elasticity = 1;
};

// A push by `punch` that swings back and forth about the start with a decaying strength.
Tween PunchPosition(Transform& transform, Vec3 punch, float duration, Punch settings = {});
Tween PunchRotation(Transform& transform, Vec3 punch, float duration, Punch settings = {});
Tween PunchScale(Transform& transform, Vec3 punch, float duration, Punch settings = {});

struct Shake {
    // Shakes per second.
    int vibrato = 10;
    // How far, in degrees up to 180, each shake may turn from the opposite of the last.
    float randomness = 90;
    // Whether the shakes weaken towards the end.
    bool fadeOut = true;
};

// Random jolts, each up to `strength` along every axis. The directions come from the cosmetic generator, so a shake
// never changes a run.
Tween ShakePosition(Transform& transform, Vec3 strength, float duration, Shake settings = {});
Tween ShakeRotation(Transform& transform, Vec3 strength, float duration, Shake settings = {});
Tween ShakeScale(Transform& transform, Vec3 strength, float duration, Shake settings = {});

}  // namespace Pelmora::Tweens
