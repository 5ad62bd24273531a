#pragma once

namespace Pelmora {

class PhysicsWorld;
class Rigidbody;
class WheelCollider;
struct ColliderLink;

// One step of a ray-cast wheel: it feels the ground, pushes its body up with the suspension, grips with the tyre and
// reports where it stands.
class WheelDynamics {
public:
    static void Step(WheelCollider& wheel, const ColliderLink& link, Rigidbody& body, PhysicsWorld& world, float step);
};

}  // namespace Pelmora
