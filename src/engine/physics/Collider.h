#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

class btCollisionShape;

namespace Pelmora {

class Rigidbody;
struct ColliderLink;

// A shape that other shapes and rays meet. It belongs to the nearest running Rigidbody on its object or above it, and
// without one it stands still where its transform puts it. A trigger only reports what enters it.
//
// Everything a body carries collides as the layer of the body's object; a collider without a body as its own. Two that
// already touch go on touching until they part, whatever their layers have become.
//
// A collider keeps the place on its body that it had when it joined it; changing its centre or size takes it anew.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    const PhysicMaterial& Material() const { return material; }
    void SetMaterial(const PhysicMaterial& value);

    // The middle of the shape in the object's own axes, before its scale.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    // Null while static, or while not running.
    Rigidbody* AttachedRigidbody() const;
    Layer CollisionLayer() const;

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Call when the shape's size changes, so that it is built again before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class WheelDynamics;

    // In metres, with the object's scale in the world applied; `dynamic` when a body that is not kinematic carries it.
    // Null for a collider that has no solid shape.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool dynamic) const = 0;

    bool trigger = false;
    PhysicMaterial material;
    Vec3 center{0};

    // Kept by the world while the collider is running.
    std::unique_ptr<ColliderLink> link;
};

}  // namespace Pelmora
