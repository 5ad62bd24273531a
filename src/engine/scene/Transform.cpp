/*
 * Works out world placement from local values on demand. A setter only marks the transform and
 * those below it as stale; the next read refreshes the parents first and then its own matrix and
 * rotation. The world setters convert into the parent's space and go through the local ones, so
 * that their changes are marked as well.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace Pelmora {

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkChanged();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkChanged();
}

void Transform::SetLocalX(float x) {
    Vec3 position = LocalPosition();
    position.x = x;
    SetLocalPosition(position);
}

void Transform::SetLocalY(float y) {
    Vec3 position = LocalPosition();
    position.y = y;
    SetLocalPosition(position);
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    // Under an unturned, unscaled parent at (2, 0, 0), world (5, 0, 0) becomes local (3, 0, 0).
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Quat Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    // The product along the chain: exact unless a parent is both scaled unevenly and turned.
    Vec3 scale = localScale;
    for (const Transform* at = Parent(); at; at = at->Parent()) scale *= at->localScale;
    return scale;
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // For a half turn about y with the point at (1, 0, 0) and the object at (2, 0, 0), the offset
    // (1, 0, 0) becomes (-1, 0, 0) and the object lands on the origin.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - Position();
    // At the point itself there is no direction to face, so the rotation stays.
    if (Length(direction) > 0) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    return Vec3(glm::inverse(WorldMatrix()) * Vec4(worldPoint, 1));
}

const Mat4& Transform::WorldMatrix() const {
    Refresh();
    return worldMatrix;
}

Transform* Transform::Parent() const {
    SceneObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

std::uint32_t Transform::Version() const {
    // Reading clears the mark, so that the next change is sure to move the version again.
    Refresh();
    return version;
}

void Transform::MarkChanged() {
    // A transform that is marked already has all below it marked: one below is only refreshed after those above it.
    if (stale) return;
    stale = true;
    // Moves once per mark: two setters without a read between them take it from 4 to 5, which a
    // reader holding 4 still notices.
    ++version;
    for (const auto& child : Object().Children()) child->GetTransform().MarkChanged();
}

void Transform::Refresh() const {
    if (!stale) return;
    // Read from the right: a point is scaled, then turned, then moved.
    const Mat4 local =
        glm::translate(Mat4(1), LocalPosition()) * glm::mat4_cast(localRotation) * glm::scale(Mat4(1), localScale);
    if (const Transform* parent = Parent()) {
        // Marks are cleared from the top down, which the early return in MarkChanged relies on.
        parent->Refresh();
        worldMatrix = parent->worldMatrix * local;
        worldRotation = parent->worldRotation * localRotation;
    } else {
        worldMatrix = local;
        worldRotation = localRotation;
    }
    stale = false;
}

}  // namespace Pelmora
