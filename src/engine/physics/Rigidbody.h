#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class btCompoundShape;
class btRigidBody;
class btTransform;

namespace Pelmora {

class Collider;
class DataNode;
class PhysicsWorld;
class WheelCollider;

enum class ForceMode {
    Force,           // N, spread over the step; one added in a frame counts in proportion to the frame's length
    Acceleration,    // m/s², the same without regard to mass
    Impulse,         // N·s, at once
    VelocityChange,  // m/s, at once, without regard to mass
};

// Axes in the world along which a body may not move, or about which it may not turn.
enum class BodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Contains(BodyConstraints set, BodyConstraints axes) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(axes)) == static_cast<std::uint8_t>(axes);
}

// An array of the names above.
void Read(const DataNode& node, BodyConstraints& out);

// Moves its object, and the colliders on it and below it, as forces and contacts say. The world steps at the fixed
// step; the transform shows the pose in between the last two steps, so that motion looks smooth at any frame rate.
// A script that moves the transform moves the body by as much, keeping its velocity and its lead over the shown pose.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }  // kg
    void SetMass(float kilograms);

    // Per second, as 1 / (1 + drag × step) of the velocity kept each step.
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);

    // In the object's own axes. Unless set, the middle of the colliders, weighted by their size.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    // A kinematic body goes where its transform or MovePosition puts it, and pushes others without being pushed.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    bool UsesGravity() const { return gravity; }
    void SetUseGravity(bool value);

    BodyConstraints Constraints() const { return constraints; }
    void SetConstraints(BodyConstraints value);

    // m/s and rad/s in the world.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    // The pose of the last step, which the transform is catching up with.
    Vec3 Position() const;
    Quat Rotation() const;

    // Puts the body there at once, without passing anything on the way.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    // For a kinematic body: arrives there at the next step, pushing what is in the way. A dynamic body is put there.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);  // N·m about world axes
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    // Pushes away from `origin`, weakening linearly to nothing at `radius` from it, at the nearest point of the body's
    // bounds. `upwardsModifier` moves the origin that many metres down for the direction, so the push also lifts.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // A sleeping body costs nothing until something touches or pushes it. Bodies fall asleep on their own after
    // resting for a while.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Off, the transform shows the pose of the last step.
    bool Interpolates() const { return interpolate; }
    void SetInterpolation(bool value);

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class WheelDynamics;

    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };
    struct Pending {
        Vec3 force{0};   // N in the world, through the centre of mass
        Vec3 torque{0};  // N·m
    };

    void Push(Vec3 amount, ForceMode mode, Vec3 worldPoint, bool atPoint);
    void Turn(Vec3 amount, ForceMode mode);
    void Teleport(const Pose& pose);
    void ApplyMassProperties();
    bool InStep() const;

    // The simulation's frame sits at the centre of mass.
    btTransform CenterTransform(const Pose& pose) const;
    Pose SimulatedPose() const;

    // Puts the simulation where `current` says, keeping the velocity.
    void PlaceSimulation();

    // Writes the pose to the transform, noting what it showed so that edits by scripts stand out.
    void Show(const Pose& pose);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool kinematic = false;
    bool gravity = true;
    bool interpolate = true;
    BodyConstraints constraints = BodyConstraints::None;
    std::optional<Vec3> centerOfMass;

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    Vec3 massCenter{0};  // in use, in the object's axes

    // Kept by the world: what it carries, the poses of the last two steps and what the transform was last shown.
    std::vector<Collider*> members;  // its solid colliders, in the order of its compound's children
    std::vector<WheelCollider*> wheels;
    Pose previous;
    Pose current;
    Pose shown;
    std::uint32_t shownVersion = 0;
    std::optional<Pose> kinematicTarget;
    Pending pending;
    PhysicsWorld* world = nullptr;  // while running
    bool simulated = false;         // in the simulation, with its shape built
    bool reshape = false;
    bool placed = false;  // the simulation has had its first pose
};

}  // namespace Pelmora
