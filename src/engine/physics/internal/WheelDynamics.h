#pragma once

namespace Pelmora {

class PhysicsWorld;
class Rigidbody;

// One step of a body's ray-cast wheels: each feels the ground and pushes the body up with its suspension, then the
// tyres grip together, and each wheel that stands on something reports the contact.
class WheelDynamics {
public:
    static void Step(Rigidbody& body, PhysicsWorld& world, float step);
};

}  // namespace Pelmora
