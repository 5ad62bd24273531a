#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"
#include "game/cameras/FollowTarget.h"

namespace Pelmora {
namespace {

constexpr const char* landingShakeId = "tweenCameraShakeLanding";
constexpr const char* boostShakeId = "tweenCameraShakeBoost";

// A turn about each axis in degrees and a jolt along each in metres, over a time in seconds.
struct ShakeShape {
    float seconds;
    Vec3 rotation;
    Vec3 position;
    bool fadeOut;
};

constexpr ShakeShape landingShake{0.4f, {0.15f, 0.15f, 1}, {0.2f, 0.2f, 0.5f}, true};
// Short enough that the shakes of consecutive physics steps chain into one tremble.
constexpr ShakeShape boostShake{0.1f, {0.1f, 0.1f, 1}, {0.15f, 0.15f, 0.5f}, false};

void Shake(FollowTarget& owner, const ShakeShape& shape, const char* id) {
    Transform& camera = owner.GetTransform();
    const Tweens::Shake settings{.vibrato = 10, .randomness = 90, .fadeOut = shape.fadeOut};
    Tweens::NewSequence(&owner)
        .Append(Tweens::ShakeRotation(camera, shape.rotation, shape.seconds, settings))
        .Join(Tweens::ShakePosition(camera, shape.position, shape.seconds, settings))
        .SetId(id);
}

}  // namespace

void FollowTarget::OnLanding() {
    Tweens::Kill(boostShakeId);
    Shake(*this, landingShake, landingShakeId);
}

void FollowTarget::ShakeCameraBoost() {
    if (Tweens::IsTweening(boostShakeId) || Tweens::IsTweening(landingShakeId)) return;
    Shake(*this, boostShake, boostShakeId);
}

}  // namespace Pelmora
