/*
 * Runs the Bullet simulation for the colliders and bodies registered with it. Changes mark links
 * and bodies as stale, and Prepare does the rebuilding later, before a step. Step brings edits in,
 * hands over forces, moves kinematic bodies, steps wheels and simulation, shows the new poses and
 * finally reports contacts. ShowPoses then blends between the last two poses of a body for
 * display. A body's `current` is its simulated pose and `shown` the one its transform last had, so
 * a difference in transform version reveals an outside edit.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/WheelDynamics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Pelmora {
namespace {

using Convert::FromBullet;
using Convert::ToBullet;

// Contacts closer than this count as touching, m. The simulation keeps points a little apart as well.
constexpr float touchingDistance = 0.01f;

// Reads back the CF_NO_CONTACT_RESPONSE flag that RebuildStandalone sets.
bool IsTrigger(const btCollisionObject& object) {
    return !object.hasContactResponse();
}

// Each collider's own material, also where a body carries several of them.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part0*/, int index0,
                      const btCollisionObjectWrapper* second, int /*part1*/, int index1) {
    const Collider* a = PhysicsWorld::ColliderOf(first->getCollisionObject(), index0);
    const Collider* b = PhysicsWorld::ColliderOf(second->getCollisionObject(), index1);
    // Friction and bounciness multiply: 0.5 against 0.8 gives 0.4. If either collider is not
    // found, the values Bullet worked out stay.
    if (a && b) {
        point.m_combinedFriction = a->Material().friction * b->Material().friction;
        point.m_combinedRestitution = a->Material().bounciness * b->Material().bounciness;
    }
    return true;
}

}  // namespace

// Decides which pairs of collision objects the simulation looks at more closely.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world(world) {}

    // Asked when the broadphase finds a new pair, not again while that pair lasts, which is why a
    // change of layers needs ReinsertAll.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
        const Rigidbody* bodyA = BodyOf(a);
        const Rigidbody* bodyB = BodyOf(b);
        if (bodyA && bodyA == bodyB) return false;

        // Only something that moves by force meets solid things; a trigger meets anything that a body carries.
        const bool movedA = bodyA && !bodyA->IsKinematic();
        const bool movedB = bodyB && !bodyB->IsKinematic();
        const bool trigger = IsTrigger(*a) || IsTrigger(*b);
        // A kinematic body and a wall are refused, and so are two static triggers; a static
        // trigger and a kinematic body go on to the layer test.
        if (!movedA && !movedB && !(trigger && (bodyA || bodyB))) return false;
        return world.LayersCollide(LayerOf(a), LayerOf(b));
    }

private:
    static Layer LayerOf(const btCollisionObject* object) {
        // A body is one object to the broadphase, so its first member's layer stands for the whole
        // compound. Without members, the layer of the body's object is used.
        const Collider* collider = ColliderOf(object, 0);
        if (collider) return collider->CollisionLayer();
        const Rigidbody* body = BodyOf(object);
        return body ? body->Object().layer : Layer::Default;
    }

    const PhysicsWorld& world;
};

// Members are built in the order of their declaration, so the dynamics world finds the parts it is
// given ready.
PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         configuration.get())),
      filter(std::make_unique<PairFilter>(*this)) {
    // With a callback set, Bullet no longer tests the group and mask given when an object is
    // added; PairFilter alone decides.
    dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
    dynamics->setGravity(btVector3(0, 0, 0));  // each body is given its own, see ApplyPending
    // This is a global of Bullet's, shared by all simulations in the process.
    gContactAddedCallback = CombineMaterials;
}

PhysicsWorld::~PhysicsWorld() {
    Shutdown();
}

void PhysicsWorld::Run(FramePhase phase) {
    if (phase == FramePhase::PhysicsStep) Step();
    if (phase == FramePhase::Poses) ShowPoses();
}

void PhysicsWorld::Shutdown() {
    // The destructor calls this again, so a second run must do nothing.
    if (shutDown) return;
    shutDown = true;
    for (Collider* collider : colliders) {
        DropStandalone(*collider);
        // With its link gone, a collider's later Remove or Reshape returns at once; clearing a
        // body's world does the same for bodies.
        collider->link.reset();
    }
    for (Rigidbody* body : bodies) {
        if (body->simulated) dynamics->removeRigidBody(body->body.get());
        body->simulated = false;
        body->world = nullptr;
        body->members.clear();
        body->wheels.clear();
    }
    colliders.clear();
    bodies.clear();
}

void PhysicsWorld::Add(Collider& collider) {
    if (shutDown) return;
    collider.link = std::make_unique<ColliderLink>();
    collider.link->world = this;
    // Serials start at 1, since SerialOf answers 0 for a collider without a link.
    collider.link->serial = nextSerial++;
    colliders.push_back(&collider);
    // Rebuild relies on this flag when it casts to WheelCollider without a check.
    collider.link->wheel = dynamic_cast<WheelCollider*>(&collider) != nullptr;
    attachmentsStale = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.link) return;
    ColliderLink& link = *collider.link;
    contacts.Forget(link.serial);
    if (link.body) {
        // This shifts the indices of the members behind it, so they no longer match the compound's
        // children. The body therefore has to stay out until Rebuild makes both anew.
        std::erase(link.body->members, &collider);
        std::erase(link.body->wheels, &collider);
        // Its shape goes now, so the body leaves the simulation until it is built again.
        if (link.body->simulated) dynamics->removeRigidBody(link.body->body.get());
        link.body->simulated = false;
        link.body->reshape = true;
    }
    DropStandalone(collider);
    // No wheel may go on standing on it, even until the next step.
    for (Rigidbody* body : bodies) {
        for (WheelCollider* wheel : body->wheels) {
            if (wheel->ground && wheel->ground->collider == &collider) wheel->ground.reset();
        }
    }
    std::erase(colliders, &collider);
    collider.link.reset();
    attachmentsStale = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (shutDown) return;
    body.world = this;
    bodies.push_back(&body);
    const Transform& transform = body.GetTransform();
    // All poses start out equal, so the first frames have nothing to blend from. The body enters
    // the simulation later, in Rebuild.
    body.current = body.previous = body.shown = {transform.Position(), transform.Rotation()};
    body.shownVersion = transform.Version();
    body.reshape = true;
    body.placed = false;
    attachmentsStale = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body.world) return;
    if (body.simulated) dynamics->removeRigidBody(body.body.get());
    body.simulated = false;
    // OwnerOf passes over this body from here on, so the next Reattach gives its colliders to a
    // body further up, or to none.
    body.world = nullptr;
    // Its colliders stand still from now on; what they touch they go on touching.
    body.members.clear();
    body.wheels.clear();
    std::erase(bodies, &body);
    attachmentsStale = true;
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (!collider.link) return;
    // Only a mark: several changes before the next Prepare cost one rebuild.
    collider.link->stale = true;
    attachmentsStale = true;
}

void PhysicsWorld::Reshape(Rigidbody& body) {
    if (!body.world) return;
    body.reshape = true;
    attachmentsStale = true;
}

void PhysicsWorld::Prepare() {
    // The order matters: edits are absorbed once the bodies are built, and carried triggers are
    // placed last, from the poses those edits have moved.
    if (attachmentsStale) Reattach();
    AbsorbEdits();
    SyncStandalones();
}

void PhysicsWorld::AbsorbEdits() {
    for (Rigidbody* body : bodies) {
        const Transform& transform = body->GetTransform();
        if (transform.Version() == body->shownVersion) continue;
        const Rigidbody::Pose now{transform.Position(), transform.Rotation()};
        if (body->kinematic) {
            // The transform leads a kinematic body: it gets there at the next step.
            if (!body->kinematicTarget) body->kinematicTarget = now;
            body->previous = body->current = now;
        } else {
            // The script saw the shown pose; the simulation is a little ahead of it and stays so.
            const Quat turn = now.rotation * Inverse(body->shown.rotation);
            const Vec3 shift = now.position - body->shown.position;
            for (Rigidbody::Pose* pose : {&body->previous, &body->current}) {
                pose->position += shift;
                pose->rotation = glm::normalize(turn * pose->rotation);
            }
            body->PlaceSimulation();
        }
        // Noting the edit as shown keeps the next call from adding the same shift again.
        body->shown = now;
        body->shownVersion = transform.Version();
    }
}

void PhysicsWorld::Step() {
    const float step = Time::FixedStep();
    Prepare();
    for (Rigidbody* body : bodies) {
        if (!body->simulated) continue;
        // Saved before MoveKinematic overwrites `current`, so ShowPoses has both ends to blend
        // between.
        body->previous = body->current;
        if (body->kinematic) MoveKinematic(*body);
        ApplyPending(*body, step);
    }
    SyncStandalones();  // triggers on kinematic bodies follow them
    for (Rigidbody* body : bodies) {
        if (body->simulated && !body->wheels.empty()) WheelDynamics::Step(*body, *this, step);
    }
    // With zero substeps Bullet takes one step of exactly this length and keeps no remainder of
    // its own.
    dynamics->stepSimulation(step, 0, step);
    // Scripts in the next step see where the bodies are now.
    for (Rigidbody* body : bodies) {
        if (!body->simulated) continue;
        // A kinematic body already has its pose from MoveKinematic; the others are read back from
        // the simulation.
        if (!body->kinematic) body->current = body->SimulatedPose();
        body->Show(body->current);
    }
    // Handlers run last, outside the loops over bodies and manifolds, so they may add or remove
    // components, and they see the poses after the step.
    GatherContacts();
    contacts.Dispatch();
}

void PhysicsWorld::MoveKinematic(Rigidbody& body) {
    // Written even without a new target, so a body that stays put gets velocity zero. Moving 0.1 m
    // in a step of 0.02 s makes 5 m/s.
    if (body.kinematicTarget) {
        body.current = *body.kinematicTarget;
        body.kinematicTarget.reset();
    }
    // The simulation works out the velocity that carries the body there, and pushes others with it.
    body.body->setWorldTransform(body.CenterTransform(body.current));
}

void PhysicsWorld::ApplyPending(Rigidbody& body, float step) {
    btRigidBody& simulated = *body.body;
    // Taken before the kinematic test, so that forces given to a kinematic body are dropped and do
    // not burst out once it moves freely.
    const Rigidbody::Pending pending = std::exchange(body.pending, {});
    if (body.kinematic) return;

    // Set at each step, because addRigidBody writes the world's own gravity, zero here, into the
    // body.
    simulated.setGravity(body.gravity ? ToBullet(gravity) : btVector3(0, 0, 0));
    // Drag keeps 1 / (1 + drag × step) of the velocity each step; the simulation keeps (1 - damping) ^ step.
    const auto damping = [step](float drag) { return 1 - std::pow(1 / (1 + drag * step), 1 / step); };
    simulated.setDamping(damping(body.drag), damping(body.angularDrag));
    // A sleeping body would ignore the force, so it is woken, but only for a real one; otherwise
    // bodies could not come to rest.
    if (pending.force != Vec3(0) || pending.torque != Vec3(0)) {
        simulated.activate();
        simulated.applyCentralForce(ToBullet(pending.force));
        simulated.applyTorque(ToBullet(pending.torque));
    }
}

void PhysicsWorld::GatherContacts() {
    for (int index = 0; index < dispatcher->getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(index);
        const btCollisionObject* objectA = manifold.getBody0();
        const btCollisionObject* objectB = manifold.getBody1();
        const bool trigger = IsTrigger(*objectA) || IsTrigger(*objectB);
        for (int pointIndex = 0; pointIndex < manifold.getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold.getContactPoint(pointIndex);
            // Distance is negative where shapes overlap: -0.002 and 0.008 count as touching, 0.015
            // does not.
            if (point.getDistance() > touchingDistance) continue;
            Collider* a = ColliderOf(objectA, point.m_index0);
            Collider* b = ColliderOf(objectB, point.m_index1);
            if (!a || !b || !a->link || !b->link) continue;
            const Vec3 at = FromBullet(point.getPositionWorldOnB());
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);  // from b towards a
            // The normal points towards a, so this impulse is the push a receives. If a falls at
            // (0, -3, 0) onto still ground, b moves at (0, 3, 0) as a sees it.
            contacts.Add({a, a->link->serial}, {b, b->link->serial}, trigger, {at, normal, point.getDistance()},
                         normal * point.getAppliedImpulse(), VelocityAt(objectB, at) - VelocityAt(objectA, at));
        }
    }
}

Vec3 PhysicsWorld::VelocityAt(const btCollisionObject* object, Vec3 point) {
    const auto* body = btRigidBody::upcast(object);
    // Standalone objects are no rigid bodies and count as still.
    if (!body) return Vec3(0);
    // Bullet wants the point relative to the centre of mass, where spin adds its share to the
    // velocity.
    return FromBullet(body->getVelocityInLocalPoint(ToBullet(point) - body->getCenterOfMassPosition()));
}

void PhysicsWorld::ShowPoses() {
    // Edits made since the step are taken in first, or Show would write over them.
    AbsorbEdits();
    const float fraction = Time::StepFraction();
    for (Rigidbody* body : bodies) {
        if (!body->simulated) continue;
        // At fraction 0.25, a body that went from x = 2 to x = 4 is shown at 2.5.
        const bool between = body->interpolate && fraction < 1;
        body->Show(between ? Rigidbody::Pose{LerpUnclamped(body->previous.position, body->current.position, fraction),
                                             glm::slerp(body->previous.rotation, body->current.rotation, fraction)}
                           : body->current);
    }
}

bool PhysicsWorld::LayersCollide(Layer a, Layer b) const {
    // Layer a picks the word and layer b the bit, so both must be below 32.
    return (ignoredLayers[static_cast<int>(a)] & (1u << static_cast<int>(b))) == 0;
}

void PhysicsWorld::IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    // Both rows are written, so LayersCollide answers the same in either order: ignoring 3 and 5
    // sets bit 5 in row 3 and bit 3 in row 5.
    const auto set = [ignore](std::uint32_t& bits, Layer layer) {
        const std::uint32_t bit = 1u << static_cast<int>(layer);
        bits = ignore ? bits | bit : bits & ~bit;
    };
    set(ignoredLayers[static_cast<int>(a)], b);
    set(ignoredLayers[static_cast<int>(b)], a);
    ReinsertAll();
}

}  // namespace Pelmora
