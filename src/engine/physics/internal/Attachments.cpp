/*
 * Keeps the simulation's shapes in line with the scene. Reattach finds the body above each
 * collider, measures where the collider sits on it, then rebuilds the bodies marked with reshape.
 * A solid collider on a body becomes a child of that body's compound in Rebuild; a static collider
 * or a trigger gets a collision object of its own in RebuildStandalone, which SyncStandalones
 * moves afterwards. ColliderOf and BodyOf lead back from a collision object to the components, by
 * the kind in its user index.
 */
#include <algorithm>

#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

// Which body carries each collider, and the shapes that the simulation sees for them.
namespace Pelmora {

using Convert::FromBullet;
using Convert::ToBullet;

// The climb starts at the collider's own object, so the nearest body wins. A body whose world is
// not this one is passed over and the search goes on above it.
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
            // Offsets are in the body's turned frame but in world units. With the body at (10, 0,
            // 0) turned 90° about y, a centre at (10, 0, -2) gives the offset (2, 0, 0).
            const Quat inverse = Inverse(bodyTransform.Rotation());
            link.offsetPosition = inverse * (own.ToWorld(collider->Center()) - bodyTransform.Position());
            link.offsetRotation = inverse * own.Rotation();
        }
        if (link.wheel) {
            link.stale = false;
        } else if (owner && !collider->IsTrigger()) {
            // The link is left stale here, which makes Rebuild create a fresh shape for it.
            DropStandalone(*collider);  // the body's compound takes it in Rebuild
        } else {
            RebuildStandalone(*collider);
        }
    }
    // Bodies come after the whole collider pass, since Rebuild reads the owners and offsets
    // settled above.
    for (Rigidbody* body : bodies) {
        if (body->reshape) Rebuild(*body);
    }
}

void PhysicsWorld::Rebuild(Rigidbody& body) {
    body.reshape = false;
    // The body is out of the simulation while its child shapes are replaced and freed; adding it
    // again below finds its pairs afresh.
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
    body.wheels.clear();
    for (Collider* collider : colliders) {
        ColliderLink& link = *collider->link;
        if (link.body != &body) continue;
        if (link.wheel) body.wheels.push_back(static_cast<WheelCollider*>(collider));
        if (link.wheel || collider->IsTrigger()) continue;
        // A mirrored scale builds the same shape as the plain one: (-2, 1, 1) counts as (2, 1, 1).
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
        // The weight is the volume of the shape's bounding box. The floor lets a flat shape count
        // and keeps the total above zero as soon as there is one part.
        const btVector3 size = high - low;
        parts.push_back({link.shape.get(), ToBullet(link.offsetPosition, link.offsetRotation),
                         std::max(size.x() * size.y() * size.z(), 1e-6f)});
        // Members and parts grow together, so a child's index in the compound is also its index in
        // members. ColliderOf depends on that.
        body.members.push_back(collider);
    }

    if (body.centerOfMass) {
        body.massCenter = *body.centerOfMass;
    } else {
        // The mean of the collider centres by weight: a box of volume 1 at x = 0 and one of volume
        // 3 at x = 4 put the mass centre at x = 3.
        Vec3 sum{0};
        float total = 0;
        for (const Part& part : parts) {
            sum += FromBullet(part.local.getOrigin()) * part.weight;
            total += part.weight;
        }
        body.massCenter = total > 0 ? sum / total : Vec3(0);
    }

    auto compound = std::make_unique<btCompoundShape>(false, int(parts.size()));
    // Bullet takes a body's origin as its centre of mass, so the children shift the other way:
    // with the mass centre at (0, 1, 0), a part at (0, 3, 0) goes in at (0, 2, 0).
    const btTransform fromCenter(btQuaternion::getIdentity(), ToBullet(-body.massCenter));
    for (const Part& part : parts) compound->addChildShape(fromCenter * part.local, part.shape);
    // The body must point at the new compound before the move below frees the old one.
    body.body->setCollisionShape(compound.get());
    body.compound = std::move(compound);
    body.ApplyMassProperties();

    const btTransform pose = body.CenterTransform(body.current);
    body.body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the step between these two transforms.
    // Setting both at the first placement keeps a new body from seeming to leap there from
    // elsewhere.
    if (!body.placed) body.body->setInterpolationWorldTransform(pose);
    body.placed = true;
    dynamics->addRigidBody(body.body.get());
    body.simulated = true;
}

void PhysicsWorld::RebuildStandalone(Collider& collider) {
    ColliderLink& link = *collider.link;
    // The old object goes first, because its holder still points at the shape that is replaced
    // below.
    DropStandalone(collider);
    const Transform& transform = collider.GetTransform();
    const Vec3 scale = glm::abs(transform.WorldScale());
    link.shape = collider.MakeShape(scale, false);
    link.builtScale = scale;
    link.builtDynamic = false;
    link.stale = false;
    // Without a shape there is no object either, and SyncStandalones passes the collider by.
    if (!link.shape) return;

    // The holder carries the centre, so the object itself can sit at the collider's transform:
    // centre (0, 1, 0) at scale 2 puts the child at (0, 2, 0).
    link.holder = std::make_unique<btCompoundShape>(false, 1);
    link.holder->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(collider.Center() * scale)),
                               link.shape.get());
    link.object = std::make_unique<btCollisionObject>();
    link.object->setCollisionShape(link.holder.get());
    link.object->setUserPointer(&collider);
    link.object->setUserIndex(standaloneObject);
    link.object->setFriction(collider.Material().friction);
    link.object->setRestitution(collider.Material().bounciness);
    // Bullet calls CombineMaterials for a contact only if one of its objects has this flag.
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= link.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    link.object->setCollisionFlags(flags);
    // Bullet skips pairs in which both objects sleep, so a carried trigger stays awake to go on
    // meeting bodies at rest.
    if (link.body) link.object->setActivationState(DISABLE_DEACTIVATION);
    link.object->setWorldTransform(StandalonePose(collider));
    link.syncedVersion = transform.Version();
    dynamics->addCollisionObject(link.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::DropStandalone(Collider& collider) {
    ColliderLink& link = *collider.link;
    if (!link.object) return;
    // Object before holder: the simulation lets go of the object, and the object of the holder,
    // before either is freed.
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
            // An unmoved static collider costs just this comparison. One on a body has no such
            // test, since the body's pose changes without its transform being written.
            if (transform.Version() == link.syncedVersion) continue;
            link.syncedVersion = transform.Version();
            if (glm::abs(transform.WorldScale()) != link.builtScale) {
                RebuildStandalone(*collider);
                continue;
            }
        }
        link.object->setWorldTransform(StandalonePose(*collider));
        // The broadphase finds pairs by this box, so it has to follow the new pose.
        dynamics->updateSingleAabb(link.object.get());
    }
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

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
        case standaloneObject: return static_cast<Collider*>(object->getUserPointer());
        case bodyObject: {
            // With three members, index 1 gives the second, while -1 or 40 gives the first.
            const auto& members = static_cast<const Rigidbody*>(object->getUserPointer())->members;
            if (members.empty()) return nullptr;
            // A mesh's own triangle numbers may stand in the child's place; the first member stands for them.
            return childIndex >= 0 && childIndex < int(members.size()) ? members[childIndex] : members.front();
        }
        default: return nullptr;
    }
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    switch (object->getUserIndex()) {
        // The link can be read unchecked: Remove and Shutdown drop the object before they reset
        // the link.
        case standaloneObject: return static_cast<Collider*>(object->getUserPointer())->link->body;
        case bodyObject: return static_cast<Rigidbody*>(object->getUserPointer());
        default: return nullptr;
    }
}

}  // namespace Pelmora
