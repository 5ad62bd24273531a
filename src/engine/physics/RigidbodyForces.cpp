/*
 * Brings forces, torques and blasts to a body by two routes. Forces and accelerations gather in
 * `pending`, while impulses and velocity changes wake the Bullet body and act on it at once. The
 * public calls turn local vectors into world ones and end in Push or Turn, both of which ignore
 * kinematic bodies.
 */
#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/PhysicsWorld.h"

// How forces, torques and blasts reach a body.
namespace Pelmora {
namespace {

using Convert::FromBullet;
using Convert::ToBullet;

// A force added outside the physics phases counts as this many steps' worth per second of frame, so that what a
// script adds once a frame adds up to the same over a second at any frame rate.
constexpr float framesPerSecondOfForce = 60;

}  // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    Push(force, mode, Vec3(0), false);
}

// Local axes are those of the last step's pose, not of the interpolated one on display.
void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
    Push(current.rotation * localForce, mode, Vec3(0), false);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    Turn(torque, mode);
}

void Rigidbody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    Turn(current.rotation * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    Push(force, mode, worldPoint, true);
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, ForceMode mode) {
    if (kinematic) return;
    // The bounds below follow the body's shape and place at this moment, so the world's
    // preparation comes first.
    if (world) world->Prepare();
    btVector3 low, high;
    body->getAabb(low, high);
    // An origin inside the bounds is its own nearest point, giving distance 0 and full force.
    const Vec3 nearest = glm::clamp(origin, FromBullet(low), FromBullet(high));
    const float distance = Distance(origin, nearest);
    if (distance > radius) return;

    // Only the direction uses the lowered origin; distance and weakening keep the real one.
    const Vec3 lowered = origin - Axis::up * upwardsModifier;
    Vec3 direction = nearest - lowered;
    // From inside the bounds with no lift the direction is zero, so the push goes towards the
    // centre of mass, or up if that coincides too.
    if (Length(direction) < 1e-6f) direction = WorldCenterOfMass() - lowered;
    if (Length(direction) < 1e-6f) direction = Axis::up;
    // At 2 m with a radius of 4 m, half the force remains. A radius of 0 gets here only at
    // distance 0, where dividing would give NaN.
    const float share = radius > 0 ? 1 - distance / radius : 1;
    Push(Normalized(direction) * (force * share), mode, nearest, true);
}

bool Rigidbody::InStep() const {
    const FramePhase phase = Runtime::Current().Phase();
    return phase == FramePhase::BeforeStep || phase == FramePhase::PhysicsStep;
}

void Rigidbody::Push(Vec3 amount, ForceMode mode, Vec3 worldPoint, bool atPoint) {
    if (kinematic) return;
    const Vec3 arm = atPoint ? worldPoint - WorldCenterOfMass() : Vec3(0);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: {
            // At 30 frames a second the weight is 60 / 30 = 2, at 120 it is 0.5: either way 60
            // steps' worth a second.
            const float weight = InStep() ? 1 : Time::Delta() * framesPerSecondOfForce;
            const Vec3 force = amount * weight * (mode == ForceMode::Acceleration ? mass : 1.0f);
            pending.force += force;
            pending.torque += Cross(arm, force);
            break;
        }
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            body->activate();
            // Bullet wants the offset from the centre of mass, not a world point, and adds the
            // spin itself.
            body->applyImpulse(ToBullet(amount * (mode == ForceMode::VelocityChange ? mass : 1.0f)), ToBullet(arm));
            break;
    }
}

void Rigidbody::Turn(Vec3 amount, ForceMode mode) {
    if (kinematic) return;
    // The inertia about world axes, for the modes that do not depend on it.
    const auto inertial = [this](Vec3 perInertia) {
        const btMatrix3x3& basis = body->getWorldTransform().getBasis();
        const btVector3 local = basis.transpose() * ToBullet(perInertia);
        return FromBullet(basis * (local * body->getLocalInertia()));
    };
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: {
            const float weight = InStep() ? 1 : Time::Delta() * framesPerSecondOfForce;
            pending.torque += (mode == ForceMode::Acceleration ? inertial(amount) : amount) * weight;
            break;
        }
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            body->activate();
            body->applyTorqueImpulse(ToBullet(mode == ForceMode::VelocityChange ? inertial(amount) : amount));
            break;
    }
}

}  // namespace Pelmora
