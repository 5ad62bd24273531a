#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace Pelmora {

// The suspension's spring, pulling the wheel towards its target place along its travel.
struct SuspensionSpring {
    float spring = 35000;         // N/m
    float damper = 4500;          // N·s/m
    float targetPosition = 0.5f;  // 0 hangs fully out, 1 is fully pressed in
};

// How hard a tyre grips along one direction: the greatest force it passes on, as a multiple of the load on it.
struct WheelFriction {
    float stiffness = 1;
};

void Read(const DataNode& node, SuspensionSpring& out);
void Read(const DataNode& node, WheelFriction& out);

struct WheelHit {
    Collider* collider = nullptr;  // what it stands on, until that stops running
    Vec3 point{0};                 // where the tyre touches
    Vec3 normal{0};
    Vec3 forwardDir{0};  // along which the wheel rolls
    Vec3 sidewaysDir{0};
    float force = 0;  // N that the suspension pushes with
};

// A wheel of a body that feels the ground with a ray along its object's down axis. It hangs `suspensionDistance`
// below its object at most, and a spring holds it against the ground. Its transform does not turn; GetWorldPose tells
// where to draw the wheel. The ray starts above the wheel and reaches further at speed, and a stop at the end of the
// travel takes what the spring cannot, so that a fast body does not sink through the road between two steps.
//
// Standing on something is a contact like any other: the body hears OnCollisionEnter with this collider as its own.
class WheelCollider : public Collider {
public:
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    float radius = 0.5f;              // m
    float suspensionDistance = 0.3f;  // m of travel
    SuspensionSpring suspensionSpring;
    float mass = 20;  // kg, for the wheel's own spinning
    WheelFriction forwardFriction;
    WheelFriction sidewaysFriction;

    float motorTorque = 0;  // N·m, positive drives forward
    float brakeTorque = 0;  // N·m, never negative
    float steerAngle = 0;   // degrees about the object's up axis, positive to the right

    // Revolutions a minute, positive rolling forward.
    float Rpm() const { return spin * (60 / (2 * pi)); }

    bool IsGrounded() const { return ground.has_value(); }
    std::optional<WheelHit> GetGroundHit() const { return ground; }

    // The wheel's middle and turn, steered and spun, on the displayed pose of its body.
    Pose GetWorldPose() const;

    void Bind(Fields& fields) override;

protected:
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class WheelDynamics;

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool dynamic) const override;

    // Kept by the simulation.
    std::optional<WheelHit> ground;
    float extension = 0;  // m from the top of the travel to the wheel's middle
    float spin = 0;       // rad/s
    float spinAngle = 0;  // radians, for drawing
};

}  // namespace Pelmora
