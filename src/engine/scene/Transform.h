/*
 * Keeps position, rotation and scale relative to the parent, with a cached world matrix and
 * rotation beside them. Reading the world position or rotation goes through Refresh, which
 * rebuilds the cache only when it is stale. The setters write local values and mark the cache.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Pelmora {

// Where an object stands. Every object has one; names without "Local" mean the world.
class Transform : public Component {
public:
    // Virtual, and read by Refresh, so a derived class can supply the position itself; it must
    // call MarkChanged when that position changes.
    virtual Vec3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    // Each changes one coordinate of the local position.
    void SetLocalX(float x);
    void SetLocalY(float y);

    // The fourth column of the matrix holds the translation.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 WorldScale() const;

    // These directions come from the rotation alone, so scale does not stretch them.
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }

    void Rotate(Quat aboutWorldAxes) { SetRotation(aboutWorldAxes * Rotation()); }
    // The factor on the right acts first, so this turns about the object's own axes, while Rotate,
    // with the new turn on the left, uses the world's.
    void RotateLocal(Quat aboutOwnAxes) { SetLocalRotation(localRotation * aboutOwnAxes); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = Axis::up);

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const;

    Transform* Parent() const;

    // Differs from its last reading whenever this transform or one above it has changed since.
    std::uint32_t Version() const;

protected:
    void MarkChanged();

private:
    friend class SceneObject;
    void Refresh() const;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

    // Mutable because const reads fill them in; they are valid only while `stale` is false.
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable std::uint32_t version = 0;
    mutable bool stale = true;
};

}  // namespace Pelmora
