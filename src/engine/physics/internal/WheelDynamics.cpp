#include "engine/physics/internal/WheelDynamics.h"

#include <algorithm>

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

// Of the sideways slip, the share that the tyres take out in one step. Less than all, as four wheels share the work.
constexpr float sidewaysGrip = 0.8f;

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

}  // namespace

void WheelDynamics::Step(WheelCollider& wheel, const ColliderLink& link, Rigidbody& body, PhysicsWorld& world,
                         float step) {
    btRigidBody& chassis = *body.body;
    const bool driven = !body.IsKinematic();
    const Quat mount = body.current.rotation * link.offsetRotation;
    const Vec3 top = body.current.position + body.current.rotation * link.offsetPosition;
    const Vec3 up = mount * Axis::up;
    const float travel = std::max(wheel.suspensionDistance, 0.0f);
    const float reach = travel + wheel.radius;

    // The ray also grows by the way the body goes in one step, so that it sees ground that it is about to reach.
    const float speed = Length(FromBullet(chassis.getLinearVelocity()));
    const Vec3 from = top + up * rayLead;
    const float length = rayLead + reach + speed * step;
    WheelRay ray(ToBullet(from), ToBullet(from - up * length), body, world);
    world.Bullet().rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);

    wheel.ground.reset();
    Collider* ground = ray.hasHit() ? PhysicsWorld::ColliderOf(ray.m_collisionObject, ray.childIndex) : nullptr;
    const float inertia = std::max(0.5f * wheel.mass * wheel.radius * wheel.radius, 1e-4f);
    const auto spinFreely = [&] {
        wheel.extension = travel;
        const float brake = std::min(wheel.brakeTorque / inertia * step, std::abs(wheel.spin));
        wheel.spin += wheel.motorTorque / inertia * step - Sign(wheel.spin) * brake;
        wheel.spin *= 1 - std::min(airSpinLoss * step, 1.0f);
        wheel.spinAngle = std::remainder(wheel.spinAngle + wheel.spin * step, 2 * pi);
    };
    if (!ground || !ground->link) {
        spinFreely();
        return;
    }

    const Vec3 point = FromBullet(ray.m_hitPointWorld);
    const Vec3 normal = Normalized(FromBullet(ray.m_hitNormalWorld));
    auto* groundBody = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
    if (groundBody && groundBody->isStaticObject()) groundBody = nullptr;
    const float extension = ray.m_closestHitFraction * length - rayLead - wheel.radius;
    const Vec3 velocity = VelocityAt(&chassis, point) - VelocityAt(groundBody, point);
    const float approach = -Dot(velocity, normal);
    const float normalMass = driven ? EffectiveMass(chassis, point, normal) : 0;

    if (extension > travel) {
        // Out of reach now, but reached within this step: the bump stop takes what the spring would be too late for.
        const float gap = extension - travel;
        if (driven && approach * step > gap) Push(chassis, normal * ((approach - gap / step) * normalMass), point);
        spinFreely();
        return;
    }

    // The spring pushes towards the target place; the damper resists the motion but never reverses it.
    const float compressed = std::max(extension, 0.0f);
    const float target = travel * (1 - Clamp01(wheel.suspensionSpring.targetPosition));
    const Vec3 topVelocity = VelocityAt(&chassis, top) - VelocityAt(groundBody, top);
    const float rate = Dot(topVelocity, up);
    const float springImpulse = wheel.suspensionSpring.spring * (target - compressed) * step;
    const float damperLimit = EffectiveMass(chassis, top, up) * std::abs(rate);
    const float damperImpulse = std::clamp(-wheel.suspensionSpring.damper * rate * step, -damperLimit, damperLimit);
    float normalImpulse = std::max(springImpulse + damperImpulse, 0.0f);

    // Sunk in beyond the travel: stop the approach and push out a share of the depth.
    const float depth = std::max(-extension, 0.0f);
    if (depth > 0) {
        normalImpulse += std::max(approach, 0.0f) * normalMass + normalMass * depth * bumpStopRecovery / step;
    }
    const float load = normalImpulse / step;

    Vec3 forward = mount * (AngleAxis(wheel.steerAngle, Axis::up) * Axis::forward);
    forward = Normalized(forward - normal * Dot(forward, normal));
    const Vec3 sideways = Cross(normal, forward);

    // Along the tyre: the motor drives and the brake holds, within the grip that the load gives.
    const float rolling = Dot(velocity, forward);
    const float forwardLimit = std::max(wheel.forwardFriction.stiffness, 0.0f) * load * step;
    const float brakeLimit = std::max(wheel.brakeTorque, 0.0f) / wheel.radius * step;
    const float braking = -Sign(rolling) * std::min(brakeLimit, EffectiveMass(chassis, point, forward) * std::abs(rolling));
    const float forwardImpulse =
        std::clamp(wheel.motorTorque / wheel.radius * step + braking, -forwardLimit, forwardLimit);

    // Across the tyre: the slip is taken out, within the grip.
    const float slip = Dot(velocity, sideways);
    const float sidewaysLimit = std::max(wheel.sidewaysFriction.stiffness, 0.0f) * load * step;
    const float sidewaysImpulse =
        std::clamp(-slip * EffectiveMass(chassis, point, sideways) * sidewaysGrip, -sidewaysLimit, sidewaysLimit);

    const Vec3 impulse = normal * normalImpulse + forward * forwardImpulse + sideways * sidewaysImpulse;
    if (driven) {
        Push(chassis, impulse, point);
        if (groundBody && !groundBody->isKinematicObject()) Push(*groundBody, -impulse, point);
    }

    wheel.extension = std::min(compressed, travel);
    wheel.spin = rolling / wheel.radius;
    wheel.spinAngle = std::remainder(wheel.spinAngle + wheel.spin * step, 2 * pi);
    wheel.ground = WheelHit{.collider = ground,
                            .point = point,
                            .normal = normal,
                            .forwardDir = forward,
                            .sidewaysDir = sideways,
                            .force = load};
    world.contacts.Add({&wheel, link.serial}, {ground, ground->link->serial}, false, {point, normal, -depth}, impulse,
                       -velocity);
}

}  // namespace Pelmora
