#include "engine/physics/internal/WheelDynamics.h"

#include <algorithm>
#include <vector>

#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {
namespace {

using Convert::FromBullet;
using Convert::ToBullet;

// The ray starts this far above the top of the suspension, m, so that a wheel that has sunk into the road in one
// step still finds it above itself instead of falling through.
constexpr float rayLead = 0.6f;

// Of the depth that a wheel has sunk in beyond its travel, the share pushed out again in one step.
constexpr float bumpStopRecovery = 0.2f;

// The tyres of a body share their grip by passes over them all, each pass taking out what slip is left.
constexpr int gripPasses = 4;

// The share of its spin that a wheel in the air loses each second.
constexpr float airSpinLoss = 0.5f;

// The nearest solid thing below a wheel, other than its own body.
class WheelRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    WheelRay(btVector3 from, btVector3 to, const Rigidbody& own, const PhysicsWorld& world)
        : ClosestRayResultCallback(from, to), own(own), world(world) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object->hasContactResponse() || PhysicsWorld::BodyOf(object) == &own) return false;
        const Collider* collider = PhysicsWorld::ColliderOf(object, 0);
        return collider && world.LayersCollide(own.Object().layer, collider->CollisionLayer());
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int childIndex = 0;

private:
    const Rigidbody& own;
    const PhysicsWorld& world;
};

// The mass that a push along `direction` at `point` meets, kg.
float EffectiveMass(const btRigidBody& body, Vec3 point, Vec3 direction) {
    const float denominator = body.computeImpulseDenominator(ToBullet(point), ToBullet(direction));
    return denominator > 1e-9f ? 1 / denominator : 0;
}

Vec3 VelocityAt(const btRigidBody* body, Vec3 point) {
    if (!body) return Vec3(0);
    return FromBullet(body->getVelocityInLocalPoint(ToBullet(point) - body->getCenterOfMassPosition()));
}

void Push(btRigidBody& body, Vec3 impulse, Vec3 point) {
    body.activate();
    body.applyImpulse(ToBullet(impulse), ToBullet(point) - body.getCenterOfMassPosition());
}

// A wheel that stands on something, during its body's step.
struct Footing {
    WheelCollider* wheel;
    Collider* ground;
    btRigidBody* groundBody;  // when it moves
    Vec3 point;
    Vec3 normal;
    Vec3 grip;  // where the tyre's grip acts: the contact, raised to the height of the centre of mass
    Vec3 forward;
    Vec3 sideways;
    float support;  // N·s along the normal
    float depth;    // m sunk in beyond the travel
    float driveImpulse;
    float brakeLimit;  // N·s
    float forwardLimit;
    float sidewaysLimit;
    float forwardImpulse = 0;
    float sidewaysImpulse = 0;

    Vec3 Slip(const btRigidBody& chassis) const { return VelocityAt(&chassis, grip) - VelocityAt(groundBody, grip); }
};

class WheelStep {
public:
    WheelStep(Rigidbody& body, btRigidBody& chassis, PhysicsWorld& world, float step)
        : body(body), chassis(chassis), world(world), step(step), driven(!body.IsKinematic()) {}

    // Feels the ground and works the suspension of a wheel mounted at `top`; a wheel that stands gives a footing, and
    // `extension` how far it hangs below the top, m.
    std::optional<Footing> Suspend(WheelCollider& wheel, Vec3 top, Quat mount, float& extension);

    // Passes over the footings, each time taking out what the tyres can of the slip that is left.
    void Grip(std::vector<Footing>& footings);

    // The new spin of a wheel in the air, rad/s.
    float SpinFreely(const WheelCollider& wheel, float spin) const;

private:
    Rigidbody& body;
    btRigidBody& chassis;
    PhysicsWorld& world;
    float step;
    bool driven;
};

std::optional<Footing> WheelStep::Suspend(WheelCollider& wheel, Vec3 top, Quat mount, float& extension) {
    const Vec3 up = mount * Axis::up;
    const float travel = std::max(wheel.suspensionDistance, 0.0f);
    const float radius = std::max(wheel.radius, 1e-3f);
    extension = travel;

    // The ray also grows by the way the body goes in one step, so that it sees ground that it is about to reach.
    const float speed = Length(FromBullet(chassis.getLinearVelocity()));
    const Vec3 from = top + up * rayLead;
    const float length = rayLead + travel + radius + speed * step;
    WheelRay ray(ToBullet(from), ToBullet(from - up * length), body, world);
    world.Bullet().rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    Collider* ground = ray.hasHit() ? PhysicsWorld::ColliderOf(ray.m_collisionObject, ray.childIndex) : nullptr;
    if (!ground) return std::nullopt;

    const Vec3 point = FromBullet(ray.m_hitPointWorld);
    const Vec3 normal = Normalized(FromBullet(ray.m_hitNormalWorld));
    auto* groundBody = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
    if (groundBody && groundBody->isStaticObject()) groundBody = nullptr;
    const float reached = ray.m_closestHitFraction * length - rayLead - radius;
    const Vec3 velocity = VelocityAt(&chassis, point) - VelocityAt(groundBody, point);
    const float approach = -Dot(velocity, normal);
    const float normalMass = driven ? EffectiveMass(chassis, point, normal) : 0;

    if (reached > travel) {
        // Out of reach now, but reached within this step: the bump stop takes what the spring would be too late for.
        const float gap = reached - travel;
        if (approach * step > gap) Push(chassis, normal * ((approach - gap / step) * normalMass), point);
        return std::nullopt;
    }

    // The spring pushes towards the target place; the damper resists the motion but never reverses it.
    const float compressed = std::max(reached, 0.0f);
    const float target = travel * (1 - Clamp01(wheel.suspensionSpring.targetPosition));
    const Vec3 topVelocity = VelocityAt(&chassis, top) - VelocityAt(groundBody, top);
    const float rate = Dot(topVelocity, up);
    const float springImpulse = wheel.suspensionSpring.spring * (target - compressed) * step;
    const float damperLimit = (driven ? EffectiveMass(chassis, top, up) : 0) * std::abs(rate);
    const float damperImpulse = std::clamp(-wheel.suspensionSpring.damper * rate * step, -damperLimit, damperLimit);
    float support = std::max(springImpulse + damperImpulse, 0.0f);

    // Sunk in beyond the travel: stop the approach and push out a share of the depth.
    const float depth = std::max(-reached, 0.0f);
    if (depth > 0) support += std::max(approach, 0.0f) * normalMass + normalMass * depth * bumpStopRecovery / step;
    if (driven) Push(chassis, normal * support, point);
    extension = compressed;

    // The tyre's grip acts at the height of the centre of mass, so that it neither rolls nor pitches the body.
    const Vec3 center = FromBullet(chassis.getCenterOfMassPosition());
    Vec3 forward = mount * (AngleAxis(wheel.steerAngle, Axis::up) * Axis::forward);
    forward = Normalized(forward - normal * Dot(forward, normal));
    const float load = support / step;
    return Footing{.wheel = &wheel,
                   .ground = ground,
                   .groundBody = groundBody,
                   .point = point,
                   .normal = normal,
                   .grip = point + up * Dot(center - point, up),
                   .forward = forward,
                   .sideways = Cross(normal, forward),
                   .support = support,
                   .depth = depth,
                   .driveImpulse = wheel.motorTorque / radius * step,
                   .brakeLimit = std::max(wheel.brakeTorque, 0.0f) / radius * step,
                   .forwardLimit = std::max(wheel.forwardFriction.stiffness, 0.0f) * load * step,
                   .sidewaysLimit = std::max(wheel.sidewaysFriction.stiffness, 0.0f) * load * step};
}

void WheelStep::Grip(std::vector<Footing>& footings) {
    // The motor drives at once; the brake and the sideways grip hold against what slip is left, within their limits.
    std::vector<float> braking(footings.size(), 0.0f);
    for (int pass = 0; pass < gripPasses; ++pass) {
        for (std::size_t index = 0; index < footings.size(); ++index) {
            Footing& footing = footings[index];
            const Vec3 slip = footing.Slip(chassis);

            const float rolling = Dot(slip, footing.forward);
            const float brakeWanted = -rolling * EffectiveMass(chassis, footing.grip, footing.forward);
            const float brake = std::clamp(braking[index] + brakeWanted, -footing.brakeLimit, footing.brakeLimit);
            braking[index] = brake;
            const float forward = std::clamp(footing.driveImpulse + brake, -footing.forwardLimit, footing.forwardLimit);

            const float across = Dot(slip, footing.sideways);
            const float sideways =
                std::clamp(footing.sidewaysImpulse - across * EffectiveMass(chassis, footing.grip, footing.sideways),
                           -footing.sidewaysLimit, footing.sidewaysLimit);

            const Vec3 change = footing.forward * (forward - footing.forwardImpulse) +
                                footing.sideways * (sideways - footing.sidewaysImpulse);
            footing.forwardImpulse = forward;
            footing.sidewaysImpulse = sideways;
            Push(chassis, change, footing.grip);
        }
    }
}

float WheelStep::SpinFreely(const WheelCollider& wheel, float spin) const {
    const float inertia = std::max(0.5f * wheel.mass * wheel.radius * wheel.radius, 1e-4f);
    const float brake = std::min(std::max(wheel.brakeTorque, 0.0f) / inertia * step, std::abs(spin));
    spin += wheel.motorTorque / inertia * step - Sign(spin) * brake;
    return spin * (1 - std::min(airSpinLoss * step, 1.0f));
}

}  // namespace

void WheelDynamics::Step(Rigidbody& body, PhysicsWorld& world, float step) {
    btRigidBody& chassis = *body.body;
    WheelStep wheels(body, chassis, world, step);
    std::vector<Footing> footings;
    const Rigidbody::Pose& pose = body.current;
    for (WheelCollider* wheel : body.wheels) {
        const ColliderLink& link = *wheel->link;
        wheel->ground.reset();
        const Vec3 top = pose.position + pose.rotation * link.offsetPosition;
        if (auto footing = wheels.Suspend(*wheel, top, pose.rotation * link.offsetRotation, wheel->extension)) {
            footings.push_back(*footing);
        } else {
            wheel->spin = wheels.SpinFreely(*wheel, wheel->spin);
        }
        wheel->spinAngle = std::remainder(wheel->spinAngle + wheel->spin * step, 2 * pi);
    }
    if (!body.IsKinematic()) wheels.Grip(footings);

    for (const Footing& footing : footings) {
        WheelCollider& wheel = *footing.wheel;
        const Vec3 slip = footing.Slip(chassis);
        wheel.spin = Dot(slip, footing.forward) / std::max(wheel.radius, 1e-3f);  // rolling on the ground
        const Vec3 impulse = footing.normal * footing.support + footing.forward * footing.forwardImpulse +
                             footing.sideways * footing.sidewaysImpulse;
        if (footing.groundBody && !footing.groundBody->isKinematicObject() && !body.IsKinematic()) {
            Push(*footing.groundBody, -impulse, footing.point);
        }
        wheel.ground = WheelHit{.collider = footing.ground,
                                .point = footing.point,
                                .normal = footing.normal,
                                .forwardDir = footing.forward,
                                .sidewaysDir = footing.sideways,
                                .force = footing.support / step};
        world.contacts.Add({&wheel, wheel.link->serial}, {footing.ground, footing.ground->link->serial}, false,
                           {footing.point, footing.normal, -footing.depth}, impulse, -slip);
    }
}

}  // namespace Pelmora
