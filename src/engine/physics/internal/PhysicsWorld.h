#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/Contacts.h"

namespace Pelmora {

class PhysicsWorld;

// What the world keeps of a running collider.
struct ColliderLink {
    PhysicsWorld* world = nullptr;
    std::uint32_t serial = 0;  // the order in which colliders began to run, which orders everything reported
    Rigidbody* body = nullptr;
    bool wheel = false;
    bool stale = true;  // its shape must be built again

    // The shape itself; a standalone object, for a static collider or a trigger, holds it in a compound of its own.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCompoundShape> holder;
    std::unique_ptr<btCollisionObject> object;
    Vec3 builtScale{0};
    bool builtDynamic = false;
    std::uint32_t syncedVersion = 0;

    // Where it sits on its body's object, for triggers and wheels that a body carries.
    Vec3 offsetPosition{0};
    Quat offsetRotation{1, 0, 0, 0};
};

// The simulation behind the physics components. It is made when the first of them runs, steps in the physics phase
// and shows the poses in the pose phase.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Instance() { return Runtime::Get<PhysicsWorld>(); }

    // What a collision object's user index says it stands for.
    enum ObjectKind { queryObject = 0, bodyObject = 1, standaloneObject = 2 };

    void Run(FramePhase phase) override;
    void Shutdown() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    // Something about it changed that needs its shapes built again.
    void Reshape(Collider& collider);
    void Reshape(Rigidbody& body);

    // Brings shapes, attachments and edited transforms up to date, before a step or a question.
    void Prepare();

    btDiscreteDynamicsWorld& Bullet() { return *dynamics; }

    // The collider behind a collision object's child shape.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* object);
    static std::uint32_t SerialOf(const Collider& collider) { return collider.link ? collider.link->serial : 0; }

    Vec3 gravity{0, -9.81f, 0};
    bool LayersCollide(Layer a, Layer b) const;
    void IgnoreLayerCollision(Layer a, Layer b, bool ignore);

private:
    friend class WheelDynamics;
    class PairFilter;

    void Step();
    void ShowPoses();
    void Reattach();
    void Rebuild(Rigidbody& body);
    void RebuildStandalone(Collider& collider);
    void DropStandalone(Collider& collider);
    void AbsorbEdits();
    void SyncStandalones();
    void MoveKinematic(Rigidbody& body);
    void ApplyPending(Rigidbody& body, float step);
    void GatherContacts();
    void ReinsertAll();
    btTransform StandalonePose(const Collider& collider) const;
    static Vec3 VelocityAt(const btCollisionObject* object, Vec3 point);
    Rigidbody* OwnerOf(const Collider& collider) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    std::unique_ptr<PairFilter> filter;

    // In the order in which they began to run.
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;

    Contacts contacts;
    std::array<std::uint32_t, 32> ignoredLayers{};  // a bit for each layer that a layer does not meet
    std::uint32_t nextSerial = 1;
    bool attachmentsStale = false;
    bool shutDown = false;
};

}  // namespace Pelmora
