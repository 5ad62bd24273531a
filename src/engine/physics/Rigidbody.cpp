/*
 * Keeps a Bullet body in step with a component's settings and with the object's pose. Bullet's
 * frame sits at the centre of mass and `current` at the object's origin, so CenterTransform and
 * SimulatedPose convert between them by `massCenter`. Setters change the Bullet body directly, and
 * those that affect shape or centre also ask the world, if there is one, to reshape. Placing a
 * body runs from Teleport through PlaceSimulation to Show, which writes the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/io/DataNode.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {
namespace {

using Convert::FromBullet;
using Convert::ToBullet;

// A body must weigh something, kg.
constexpr float lightestMass = 1e-4f;

// Until its colliders are known a body turns like a ball of this radius, m.
constexpr float shapelessRadius = 0.5f;

// One empty shape is shared by the bodies as a placeholder. Bullet does not delete a body's shape,
// so sharing it is sound.
btEmptyShape& NoShape() {
    static btEmptyShape shape;
    return shape;
}

// Bullet multiplies motion by these factors per axis: freezing only Y gives (1, 0, 1).
Vec3 Unfrozen(BodyConstraints constraints, BodyConstraints x, BodyConstraints y, BodyConstraints z) {
    return {Contains(constraints, x) ? 0.0f : 1.0f, Contains(constraints, y) ? 0.0f : 1.0f,
            Contains(constraints, z) ? 0.0f : 1.0f};
}

}  // namespace

// Replaces what `out` held. Names add up and repeats change nothing: FreezePositionX with
// FreezeRotation gives 1 | 56 = 57, and an empty array freezes nothing.
void Read(const DataNode& node, BodyConstraints& out) {
    out = BodyConstraints::None;
    for (const DataNode& element : node.Elements()) {
        const auto name = element.As<std::string>();
        static constexpr std::pair<std::string_view, BodyConstraints> names[] = {
            {"FreezePositionX", BodyConstraints::FreezePositionX},
            {"FreezePositionY", BodyConstraints::FreezePositionY},
            {"FreezePositionZ", BodyConstraints::FreezePositionZ},
            {"FreezeRotationX", BodyConstraints::FreezeRotationX},
            {"FreezeRotationY", BodyConstraints::FreezeRotationY},
            {"FreezeRotationZ", BodyConstraints::FreezeRotationZ},
            {"FreezePosition", BodyConstraints::FreezePosition},
            {"FreezeRotation", BodyConstraints::FreezeRotation},
            {"FreezeAll", BodyConstraints::FreezeAll}};
        const auto found = std::find_if(std::begin(names), std::end(names),
                                        [&name](const auto& entry) { return entry.first == name; });
        if (found == std::end(names)) element.Fail("\"" + name + "\" is not an axis to freeze");
        out = out | found->second;
    }
}

// There is no motion state, so poses pass through the body's world transform alone. The user
// pointer leads from a Bullet object back to this component. setFlags replaces the whole set,
// which drops Bullet's gyroscopic default and keeps the world from giving the body its own
// gravity.
Rigidbody::Rigidbody() {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &NoShape());
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    body->setUserIndex(PhysicsWorld::bodyObject);
    // Gyroscopic forces would turn a body about axes that it is not allowed to turn about.
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // The construction info carried no inertia, so it has to be set before the body can turn.
    ApplyMassProperties();
}

// The world must let go before the members, and with them the Bullet body, are destroyed.
Rigidbody::~Rigidbody() {
    if (world) world->Remove(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
    if (world) world->Remove(*this);
}

// Binding can write the members without their setters, so the values go through them afterwards to
// be clamped and handed to Bullet. `kinematic` takes effect through SetMass, as SetKinematic would
// see no change and return.
void Rigidbody::Bind(Fields& fields) {
    PELMORA_BIND(fields, mass, drag, angularDrag, centerOfMass, kinematic, gravity, interpolate, constraints);
    SetMass(mass);
    SetDrag(drag);
    SetAngularDrag(angularDrag);
    SetConstraints(constraints);
    if (world) world->Reshape(*this);
}

// Bullet takes a mass of zero for an immovable body, so 0 becomes 0.0001 kg. A kinematic body
// remembers the value and uses it once it is dynamic again.
void Rigidbody::SetMass(float kilograms) {
    mass = std::max(kilograms, lightestMass);
    ApplyMassProperties();
}

void Rigidbody::SetDrag(float value) {
    drag = std::max(value, 0.0f);
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag = std::max(value, 0.0f);
}

// A centre that was set is returned at once, while `massCenter` is the one the pose conversions
// use.
Vec3 Rigidbody::CenterOfMass() const {
    return centerOfMass.value_or(massCenter);
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    centerOfMass = local;
    if (world) world->Reshape(*this);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass.reset();
    if (world) world->Reshape(*this);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return current.position + current.rotation * massCenter;
}

// Setting the same value again must not stop a moving body, hence the early return. `kinematic`
// changes before ApplyMassProperties, which reads it.
void Rigidbody::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    kinematicTarget.reset();
    ApplyMassProperties();
    // Let go, it starts from rest: the speed at which it was led may be that of a jump across the world.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    if (world) world->Reshape(*this);  // it meets other things now, and a moving body needs convex shapes
}

// A sleeping body would otherwise keep hanging where it is after gravity comes on.
void Rigidbody::SetUseGravity(bool value) {
    gravity = value;
    WakeUp();
}

void Rigidbody::SetConstraints(BodyConstraints value) {
    constraints = value;
    using enum BodyConstraints;
    body->setLinearFactor(ToBullet(Unfrozen(value, FreezePositionX, FreezePositionY, FreezePositionZ)));
    body->setAngularFactor(ToBullet(Unfrozen(value, FreezeRotationX, FreezeRotationY, FreezeRotationZ)));
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(body->getLinearVelocity());
}

// Setting zero does not wake a sleeping body.
void Rigidbody::SetVelocity(Vec3 value) {
    if (kinematic) return;
    body->setLinearVelocity(ToBullet(value));
    if (value != Vec3(0)) body->activate();
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    if (kinematic) return;
    body->setAngularVelocity(ToBullet(value));
    if (value != Vec3(0)) body->activate();
}

// Turning at (0, 2, 0) rad/s, a point 1 m along +X from the centre of mass gains (0, 0, -2) m/s
// over the body's own velocity.
Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

Vec3 Rigidbody::Position() const {
    return current.position;
}

Quat Rigidbody::Rotation() const {
    return current.rotation;
}

void Rigidbody::SetPosition(Vec3 position) {
    Teleport({position, current.rotation});
}

void Rigidbody::SetRotation(Quat rotation) {
    Teleport({current.position, glm::normalize(rotation)});
}

// The half of the pose not given comes from a target already waiting, so MovePosition and
// MoveRotation combine in either order before a step.
void Rigidbody::MovePosition(Vec3 position) {
    if (!kinematic) return SetPosition(position);
    kinematicTarget = Pose{position, kinematicTarget ? kinematicTarget->rotation : current.rotation};
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (!kinematic) return SetRotation(rotation);
    kinematicTarget = Pose{kinematicTarget ? kinematicTarget->position : current.position, glm::normalize(rotation)};
}

bool Rigidbody::IsSleeping() const {
    return body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (kinematic) return;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!kinematic) body->activate(true);
}

void Rigidbody::SetInterpolation(bool value) {
    interpolate = value;
}

// With both poses equal there is no path to interpolate along, and a waiting target cannot drag
// the body away again.
void Rigidbody::Teleport(const Pose& pose) {
    previous = current = pose;
    kinematicTarget.reset();
    PlaceSimulation();
    // Bullet keeps a second transform for in-between poses, which would still hold the old place.
    body->setInterpolationWorldTransform(body->getWorldTransform());
    Show(pose);
}

void Rigidbody::ApplyMassProperties() {
    // Read before setMassProps, because a mass of zero makes Bullet mark the body static. Writing
    // these flags back leaves it kinematic instead.
    int flags = body->getCollisionFlags();
    if (kinematic) {
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        // A kinematic body must not fall asleep. Only forceActivationState can leave this state
        // again, which is why the dynamic branch uses it too.
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (compound && compound->getNumChildShapes() > 0) {
            compound->calculateLocalInertia(mass, inertia);
        } else {
            inertia.setValue(1, 1, 1);
            // A solid ball's inertia is 2/5 · m · r²: 10 kg gives 0.4 × 10 × 0.25 = 1 kg·m² about
            // each axis.
            inertia *= 0.4f * mass * shapelessRadius * shapelessRadius;
        }
        body->setMassProps(mass, inertia);
        body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    }
    // The inertia in world axes is derived from the local one and would stay out of date until
    // recomputed.
    body->updateInertiaTensor();
}

btTransform Rigidbody::CenterTransform(const Pose& pose) const {
    return Convert::ToBullet(pose.position + pose.rotation * massCenter, pose.rotation);
}

// Undoes CenterTransform. The rotation is normalised first because the offset is turned by it.
Rigidbody::Pose Rigidbody::SimulatedPose() const {
    const btTransform& center = body->getWorldTransform();
    const Quat rotation = glm::normalize(FromBullet(center.getRotation()));
    return {FromBullet(center.getOrigin()) - rotation * massCenter, rotation};
}

// `simulated` implies a world. The bounds are refreshed here so that queries made before the next
// step find the body in its new place.
void Rigidbody::PlaceSimulation() {
    body->setWorldTransform(CenterTransform(current));
    if (simulated) {
        body->activate();
        world->Bullet().updateSingleAabb(body.get());
    }
}

void Rigidbody::Show(const Pose& pose) {
    Transform& transform = GetTransform();
    // An unchanged version means that nobody else has written the transform, so an equal pose
    // needs no write.
    if (transform.Version() == shownVersion && pose.position == shown.position && pose.rotation == shown.rotation) {
        return;
    }
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    shown = pose;
    // Taken after both writes, so that they are not mistaken for a script's edit.
    shownVersion = transform.Version();
}

}  // namespace Pelmora
