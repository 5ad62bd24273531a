/*
 * Ties a collider's life and settings to the physics world. Enabling adds it to the world and
 * disabling or destroying removes it; in between, `link` is set, and changes to its trigger flag
 * or centre ask the world to reshape it. Without a link, setters only store the value.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/io/DataNode.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace Pelmora {

void Read(const DataNode& node, PhysicMaterial& out) {
    node.AllowOnly({"friction", "bounciness"});
    out.friction = node.Get("friction", out.friction);
    out.bounciness = node.Get("bounciness", out.bounciness);
}

Collider::Collider() = default;

Collider::~Collider() {
    // The derived part is already destroyed here, so removal must not call MakeShape, which is
    // pure in this class.
    if (link) link->world->Remove(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    if (link) link->world->Remove(*this);
}

void Collider::Bind(Fields& fields) {
    PELMORA_BIND(fields, trigger, material, center);
    // Binding bypasses the setters, so a running collider is reshaped afterwards.
    ShapeChanged();
}

void Collider::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& value) {
    material = value;
    // Friction and restitution are no part of the shape, so they go straight to the Bullet object
    // without a rebuild.
    if (link && link->object) {
        link->object->setFriction(material.friction);
        link->object->setRestitution(material.bounciness);
    }
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return link ? link->body : nullptr;
}

Layer Collider::CollisionLayer() const {
    const Rigidbody* body = AttachedRigidbody();
    return body ? body->Object().layer : Object().layer;
}

void Collider::ShapeChanged() {
    if (link) link->world->Reshape(*this);
}

SceneObject& Collision::Object() const {
    return collider.Object();
}

const std::string& Collision::Tag() const {
    return collider.Object().tag;
}

Rigidbody* Collision::Body() const {
    return collider.AttachedRigidbody();
}

}  // namespace Pelmora
