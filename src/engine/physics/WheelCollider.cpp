/*
 * Reads a wheel's settings, works out the pose to draw it at and clears its running state when it
 * is disabled.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/io/DataNode.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {

// Keys left out keep what `out` already held: giving only `spring` leaves a fresh damper at 4500.
void Read(const DataNode& node, SuspensionSpring& out) {
    node.AllowOnly({"spring", "damper", "targetPosition"});
    out.spring = node.Get("spring", out.spring);
    out.damper = node.Get("damper", out.damper);
    out.targetPosition = node.Get("targetPosition", out.targetPosition);
}

void Read(const DataNode& node, WheelFriction& out) {
    node.AllowOnly({"stiffness"});
    out.stiffness = node.Get("stiffness", out.stiffness);
}

// Rotations apply from right to left: spin about the axle, then steer, then the mount. Swapped,
// the steering axis would roll with the wheel.
WheelCollider::Pose WheelCollider::GetWorldPose() const {
    const Transform& transform = GetTransform();
    const Quat mount = transform.Rotation();
    const Vec3 top = transform.ToWorld(Center());
    return {top - (mount * Axis::up) * extension,
            mount * AngleAxis(steerAngle, Axis::up) * AngleAxis(Degrees(spinAngle), Axis::right)};
}

void WheelCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    PELMORA_BIND(fields, radius, suspensionDistance, suspensionSpring, mass, forwardFriction, sidewaysFriction,
                 motorTorque, brakeTorque, steerAngle);
}

void WheelCollider::OnDisable() {
    Collider::OnDisable();
    ground.reset();
    // Back to hanging fully out, with a negative travel counted as 0. `spinAngle` stays, so the
    // drawn wheel does not jump.
    extension = std::max(suspensionDistance, 0.0f);
    spin = 0;
}

// The wheel feels the ground by its ray, so it has no solid shape to offer.
std::unique_ptr<btCollisionShape> WheelCollider::MakeShape(Vec3 /*scale*/, bool /*dynamic*/) const {
    return nullptr;
}

}  // namespace Pelmora
