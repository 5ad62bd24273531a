#include "game/cameras/FollowTarget.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/run/GameManager.h"

namespace Pelmora {
namespace {

constexpr Vec3 closeInOffset{3, 4, 3};  // m from the car, the point the camera closes in on
constexpr float closeInScale = 0.1f;    // of the distance beyond the limit
constexpr float orbitBand = 1;          // m beyond the limit within which the camera circles rather than closes in
constexpr float aimRate = 0.04f;        // radians a second of turning, per unit of rotateSpeed

// The camera is kept out of the scenery by a ball this big (m), swept from just above the car's origin towards it.
constexpr float clearance = 0.4f;
constexpr float sightHeight = 1;  // m above the car's origin
constexpr LayerMask scenery{Layer::Default, Layer::Ground, Layer::Obstacle};

}  // namespace

void FollowTarget::Bind(Fields& fields) {
    PELMORA_BIND(fields, rotateSpeed, moveSpeed, distanceLimit);
}

void FollowTarget::OnCreate() {
    instance = this;
    if (!camera) camera = Object().Find<Camera>();
}

void FollowTarget::OnEnable() {
    if (GameManager::instance) Listen(GameManager::instance->onResetLevel, &FollowTarget::OnRestart);
}

void FollowTarget::SetTarget(Transform& followed) {
    target = &followed;
    initPosition = GetTransform().Position();
    initRotation = GetTransform().Rotation();
    offset = initPosition;
    initialDiff = followed.Position();
    targetIsSet = true;
}

void FollowTarget::RemoveTarget() {
    target = nullptr;
    targetIsSet = false;
    rotateTowards = false;
    moveChange = false;
}

void FollowTarget::OnRestart() {
    GetTransform().SetPosition(initPosition);
    GetTransform().SetRotation(initRotation);
}

void FollowTarget::OnAfterFrame() {
    if (!targetIsSet || !target) return;
    const Vec3 targetPosition = target->Position();
    const float distance = Distance(GetTransform().Position(), targetPosition);
    const float delta = Time::Delta();
    if (rotateTowards) {
        Orbit(targetPosition, distance, delta);
    } else if (moveChange) {
        if (distance > distanceLimit) CloseIn(targetPosition, distance, delta);
        Aim(targetPosition, delta);
    } else {
        GetTransform().SetPosition(targetPosition - initialDiff + offset);
    }
    KeepOutOfScenery(targetPosition);
}

void FollowTarget::Orbit(Vec3 targetPosition, float distance, float delta) {
    if (distance > distanceLimit) CloseIn(targetPosition, distance, delta);
    if (distance <= distanceLimit + orbitBand) {
        GetTransform().RotateAround(targetPosition, -Axis::up, rotateSpeed * delta);
    } else {
        Aim(targetPosition, delta);
    }
}

void FollowTarget::CloseIn(Vec3 targetPosition, float distance, float delta) {
    const float step = delta * moveSpeed * (distance - distanceLimit) * closeInScale;
    GetTransform().SetPosition(MoveTowards(GetTransform().Position(), targetPosition + closeInOffset, step));
}

void FollowTarget::Aim(Vec3 targetPosition, float delta) {
    Transform& own = GetTransform();
    const Vec3 facing = RotateTowards(own.Forward(), targetPosition - own.Position(), rotateSpeed * aimRate * delta);
    own.SetRotation(LookRotation(facing));
}

void FollowTarget::KeepOutOfScenery(Vec3 targetPosition) {
    const Vec3 eye = targetPosition + Axis::up * sightHeight;
    const Vec3 toCamera = GetTransform().Position() - eye;
    const float reach = Length(toCamera);
    if (reach <= clearance) return;
    if (const auto hit = Physics::SphereCast(eye, clearance, toCamera, reach, scenery)) {
        GetTransform().SetPosition(eye + Normalized(toCamera) * hit->distance);
    }
}

}  // namespace Pelmora
