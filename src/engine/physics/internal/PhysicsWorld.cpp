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

// What a collision object's user index says it stands for.
enum ObjectKind { queryObject = 0, bodyObject = 1, standaloneObject = 2 };

// Contacts closer than this count as touching, m. The simulation keeps points a little apart as well.
constexpr float touchingDistance = 0.01f;

bool IsTrigger(const btCollisionObject& object) {
    return !object.hasContactResponse();
}

// Each collider's own material, also where a body carries several of them.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part0*/, int index0,
                      const btCollisionObjectWrapper* second, int /*part1*/, int index1) {
    const Collider* a = PhysicsWorld::ColliderOf(first->getCollisionObject(), index0);
    const Collider* b = PhysicsWorld::ColliderOf(second->getCollisionObject(), index1);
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
        if (!movedA && !movedB && !(trigger && (bodyA || bodyB))) return false;
        return world.LayersCollide(LayerOf(a), LayerOf(b));
    }

private:
    static Layer LayerOf(const btCollisionObject* object) {
        const Collider* collider = ColliderOf(object, 0);
        if (collider) return collider->CollisionLayer();
        const Rigidbody* body = BodyOf(object);
        return body ? body->Object().layer : Layer::Default;
    }

    const PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         configuration.get())),
      filter(std::make_unique<PairFilter>(*this)) {
    dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
    dynamics->setGravity(btVector3(0, 0, 0));  // each body is given its own, see ApplyPending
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
    if (shutDown) return;
    shutDown = true;
    for (Collider* collider : colliders) {
        DropStandalone(*collider);
        collider->link.reset();
    }
    for (Rigidbody* body : bodies) {
        if (body->simulated) dynamics->removeRigidBody(body->body.get());
        body->simulated = false;
        body->world = nullptr;
        body->members.clear();
    }
    colliders.clear();
    bodies.clear();
    wheels.clear();
}

void PhysicsWorld::Add(Collider& collider) {
    if (shutDown) return;
    collider.link = std::make_unique<ColliderLink>();
    collider.link->world = this;
    collider.link->serial = nextSerial++;
    colliders.push_back(&collider);
    if (auto* wheel = dynamic_cast<WheelCollider*>(&collider)) {
        collider.link->wheel = true;
        wheels.push_back(wheel);
    }
    attachmentsStale = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.link) return;
    ColliderLink& link = *collider.link;
    contacts.Forget(link.serial);
    if (link.body) {
        // Its shape goes now, so the body leaves the simulation until it is built again.
        if (link.body->simulated) dynamics->removeRigidBody(link.body->body.get());
        link.body->simulated = false;
        link.body->reshape = true;
    }
    DropStandalone(collider);
    std::erase(colliders, &collider);
    std::erase(wheels, &collider);
    collider.link.reset();
    attachmentsStale = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (shutDown) return;
    body.world = this;
    bodies.push_back(&body);
    const Transform& transform = body.GetTransform();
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
    body.world = nullptr;
    for (Collider* member : body.members) contacts.Forget(member->link->serial);
    body.members.clear();
    std::erase(bodies, &body);
    attachmentsStale = true;
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (!collider.link) return;
    collider.link->stale = true;
    attachmentsStale = true;
}

void PhysicsWorld::Reshape(Rigidbody& body) {
    if (!body.world) return;
    body.reshape = true;
    attachmentsStale = true;
}

void PhysicsWorld::Prepare() {
    if (attachmentsStale) Reattach();
    AbsorbEdits();
    SyncStandalones();
}

Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) const {
    for (const SceneObject* at = &collider.Object(); at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->world == this) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::Reattach() {
    attachmentsStale = false;
    for (Collider* collider : colliders) {
        ColliderLink& link = *collider->link;
        Rigidbody* owner = OwnerOf(*collider);
        if (owner != link.body) {
            if (link.body) link.body->reshape = true;
            link.body = owner;
            link.stale = true;
        }
        if (!link.stale) continue;
        if (owner) {
            owner->reshape = true;
            const Transform& bodyTransform = owner->GetTransform();
            const Transform& own = collider->GetTransform();
            const Quat inverse = Inverse(bodyTransform.Rotation());
            link.offsetPosition = inverse * (own.ToWorld(collider->Center()) - bodyTransform.Position());
            link.offsetRotation = inverse * own.Rotation();
        }
        if (link.wheel) {
            link.stale = false;
        } else if (owner && !collider->IsTrigger()) {
            DropStandalone(*collider);  // the body's compound takes it in Rebuild
        } else {
            RebuildStandalone(*collider);
        }
    }
    for (Rigidbody* body : bodies) {
        if (body->reshape) Rebuild(*body);
    }
}

void PhysicsWorld::Rebuild(Rigidbody& body) {
    body.reshape = false;
    if (body.simulated) dynamics->removeRigidBody(body.body.get());
    body.simulated = false;

    const bool dynamic = !body.kinematic;
    struct Part {
        btCollisionShape* shape;
        btTransform local;  // from the body's object
        float weight;
    };
    std::vector<Part> parts;
    body.members.clear();
    for (Collider* collider : colliders) {
        ColliderLink& link = *collider->link;
        if (link.body != &body || link.wheel || collider->IsTrigger()) continue;
        const Vec3 scale = glm::abs(collider->GetTransform().WorldScale());
        if (link.stale || !link.shape || scale != link.builtScale || dynamic != link.builtDynamic) {
            link.shape = collider->MakeShape(scale, dynamic);
            link.builtScale = scale;
            link.builtDynamic = dynamic;
            link.stale = false;
        }
        if (!link.shape) continue;
        btVector3 low, high;
        link.shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        parts.push_back({link.shape.get(), ToBullet(link.offsetPosition, link.offsetRotation),
                         std::max(size.x() * size.y() * size.z(), 1e-6f)});
        body.members.push_back(collider);
    }

    if (body.centerOfMass) {
        body.massCenter = *body.centerOfMass;
    } else {
        Vec3 sum{0};
        float total = 0;
        for (const Part& part : parts) {
            sum += FromBullet(part.local.getOrigin()) * part.weight;
            total += part.weight;
        }
        body.massCenter = total > 0 ? sum / total : Vec3(0);
    }

    auto compound = std::make_unique<btCompoundShape>(false, int(parts.size()));
    const btTransform fromCenter(btQuaternion::getIdentity(), ToBullet(-body.massCenter));
    for (const Part& part : parts) compound->addChildShape(fromCenter * part.local, part.shape);
    body.body->setCollisionShape(compound.get());
    body.compound = std::move(compound);
    body.ApplyMassProperties();

    const btTransform pose = body.CenterTransform(body.current);
    body.body->setWorldTransform(pose);
    if (!body.placed) body.body->setInterpolationWorldTransform(pose);
    body.placed = true;
    dynamics->addRigidBody(body.body.get());
    body.simulated = true;
}

void PhysicsWorld::RebuildStandalone(Collider& collider) {
    ColliderLink& link = *collider.link;
    DropStandalone(collider);
    const Transform& transform = collider.GetTransform();
    const Vec3 scale = glm::abs(transform.WorldScale());
    link.shape = collider.MakeShape(scale, false);
    link.builtScale = scale;
    link.builtDynamic = false;
    link.stale = false;
    if (!link.shape) return;

    link.holder = std::make_unique<btCompoundShape>(false, 1);
    link.holder->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(collider.Center() * scale)),
                               link.shape.get());
    link.object = std::make_unique<btCollisionObject>();
    link.object->setCollisionShape(link.holder.get());
    link.object->setUserPointer(&collider);
    link.object->setUserIndex(standaloneObject);
    link.object->setFriction(collider.Material().friction);
    link.object->setRestitution(collider.Material().bounciness);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= link.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    link.object->setCollisionFlags(flags);
    if (link.body) link.object->setActivationState(DISABLE_DEACTIVATION);
    link.object->setWorldTransform(StandalonePose(collider));
    link.syncedVersion = transform.Version();
    dynamics->addCollisionObject(link.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::DropStandalone(Collider& collider) {
    ColliderLink& link = *collider.link;
    if (!link.object) return;
    dynamics->removeCollisionObject(link.object.get());
    link.object.reset();
    link.holder.reset();
}

btTransform PhysicsWorld::StandalonePose(const Collider& collider) const {
    const ColliderLink& link = *collider.link;
    if (link.body) {
        // A trigger on a body follows the body's simulated pose, not the transform shown.
        const Rigidbody::Pose& pose = link.body->current;
        const Vec3 center = pose.position + pose.rotation * link.offsetPosition;
        const Quat rotation = pose.rotation * link.offsetRotation;
        // The holder adds the centre once more; take it out again.
        return ToBullet(center - rotation * (collider.Center() * link.builtScale), rotation);
    }
    const Transform& transform = collider.GetTransform();
    return ToBullet(transform.Position(), transform.Rotation());
}

void PhysicsWorld::SyncStandalones() {
    for (Collider* collider : colliders) {
        ColliderLink& link = *collider->link;
        if (!link.object) continue;
        if (!link.body) {
            const Transform& transform = collider->GetTransform();
            if (transform.Version() == link.syncedVersion) continue;
            link.syncedVersion = transform.Version();
            if (glm::abs(transform.WorldScale()) != link.builtScale) {
                RebuildStandalone(*collider);
                continue;
            }
        }
        link.object->setWorldTransform(StandalonePose(*collider));
        dynamics->updateSingleAabb(link.object.get());
    }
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
        body->shown = now;
        body->shownVersion = transform.Version();
    }
}

void PhysicsWorld::Step() {
    const float step = Time::FixedStep();
    Prepare();
    for (Rigidbody* body : bodies) {
        if (!body->simulated) continue;
        body->previous = body->current;
        if (body->kinematic) MoveKinematic(*body);
        ApplyPending(*body, step);
    }
    SyncStandalones();  // triggers on kinematic bodies follow them
    for (WheelCollider* wheel : wheels) {
        if (wheel->link->body && wheel->link->body->simulated) {
            WheelDynamics::Step(*wheel, *wheel->link, *wheel->link->body, *this, step);
        }
    }
    dynamics->stepSimulation(step, 0, step);
    for (Rigidbody* body : bodies) {
        if (!body->simulated || body->kinematic) continue;
        body->current = body->SimulatedPose();
        body->Show(body->current);
    }
    GatherContacts();
    contacts.Dispatch();
}

void PhysicsWorld::MoveKinematic(Rigidbody& body) {
    if (body.kinematicTarget) {
        body.current = *body.kinematicTarget;
        body.kinematicTarget.reset();
    }
    // The simulation works out the velocity that carries the body there, and pushes others with it.
    body.body->setWorldTransform(body.CenterTransform(body.current));
}

void PhysicsWorld::ApplyPending(Rigidbody& body, float step) {
    btRigidBody& simulated = *body.body;
    const Rigidbody::Pending pending = std::exchange(body.pending, {});
    if (body.kinematic) return;

    simulated.setGravity(body.gravity ? ToBullet(gravity) : btVector3(0, 0, 0));
    // Drag keeps 1 / (1 + drag × step) of the velocity each step; the simulation keeps (1 - damping) ^ step.
    const auto damping = [step](float drag) { return 1 - std::pow(1 / (1 + drag * step), 1 / step); };
    simulated.setDamping(damping(body.drag), damping(body.angularDrag));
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
            if (point.getDistance() > touchingDistance) continue;
            Collider* a = ColliderOf(objectA, point.m_index0);
            Collider* b = ColliderOf(objectB, point.m_index1);
            if (!a || !b || !a->link || !b->link) continue;
            const Vec3 at = FromBullet(point.getPositionWorldOnB());
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);  // from b towards a
            contacts.Add({a, a->link->serial}, {b, b->link->serial}, trigger, {at, normal, point.getDistance()},
                         normal * point.getAppliedImpulse(), VelocityAt(objectB, at) - VelocityAt(objectA, at));
        }
    }
}

Vec3 PhysicsWorld::VelocityAt(const btCollisionObject* object, Vec3 point) {
    const auto* body = btRigidBody::upcast(object);
    if (!body) return Vec3(0);
    return FromBullet(body->getVelocityInLocalPoint(ToBullet(point) - body->getCenterOfMassPosition()));
}

void PhysicsWorld::ShowPoses() {
    AbsorbEdits();
    const float fraction = Time::StepFraction();
    for (Rigidbody* body : bodies) {
        if (!body->simulated) continue;
        const bool between = body->interpolate && fraction < 1;
        body->Show(between ? Rigidbody::Pose{LerpUnclamped(body->previous.position, body->current.position, fraction),
                                             glm::slerp(body->previous.rotation, body->current.rotation, fraction)}
                           : body->current);
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
    case standaloneObject:
        return static_cast<Collider*>(object->getUserPointer());
    case bodyObject: {
        const auto& members = static_cast<const Rigidbody*>(object->getUserPointer())->members;
        if (members.empty()) return nullptr;
        // A mesh's own triangle numbers may stand in the child's place; the first member stands for them.
        return childIndex >= 0 && childIndex < int(members.size()) ? members[childIndex] : members.front();
    }
    default:
        return nullptr;
    }
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    switch (object->getUserIndex()) {
    case standaloneObject:
        return static_cast<Collider*>(object->getUserPointer())->link->body;
    case bodyObject:
        return static_cast<Rigidbody*>(object->getUserPointer());
    default:
        return nullptr;
    }
}

bool PhysicsWorld::LayersCollide(Layer a, Layer b) const {
    return (ignoredLayers[static_cast<int>(a)] & (1u << static_cast<int>(b))) == 0;
}

void PhysicsWorld::IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    const auto set = [ignore](std::uint32_t& bits, Layer layer) {
        const std::uint32_t bit = 1u << static_cast<int>(layer);
        bits = ignore ? bits | bit : bits & ~bit;
    };
    set(ignoredLayers[static_cast<int>(a)], b);
    set(ignoredLayers[static_cast<int>(b)], a);
    ReinsertAll();
}

void PhysicsWorld::ReinsertAll() {
    // Pairs already found were let through by the old matrix; new entries are tested afresh.
    for (Rigidbody* body : bodies) {
        if (!body->simulated) continue;
        dynamics->removeRigidBody(body->body.get());
        dynamics->addRigidBody(body->body.get());
    }
    for (Collider* collider : colliders) {
        btCollisionObject* object = collider->link->object.get();
        if (!object) continue;
        dynamics->removeCollisionObject(object);
        dynamics->addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
}

}  // namespace Pelmora
