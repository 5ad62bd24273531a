#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Pelmora {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};        // pushes the receiving object away from the other
    float separation = 0;  // m; negative while the two overlap
};

// One collider touching another, as told to the components of one of them. Valid during the call that receives it.
struct Collision {
    Collider& collider;     // the other one
    Collider& ownCollider;  // the receiver's collider that touches it
    std::vector<ContactPoint> contacts;
    Vec3 impulse{0};           // N·s that pushed the receiver during the step
    Vec3 relativeVelocity{0};  // m/s of the other relative to the receiver at the first contact

    SceneObject& Object() const;
    const std::string& Tag() const;
    Rigidbody* Body() const;
};

// Implemented by components that want to hear of contacts. A contact is told to the components of the collider's own
// object and, when that differs, to those of its rigid body's object; only running components hear it. A wheel that
// stands on something counts as a contact of the wheel's collider.
//
// Handlers may destroy, deactivate or move anything, their own object included. A touch that ends because one of the
// two stops running is not told.
class CollisionHandler {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // `other` is the trigger that was entered, or what entered this object's trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    CollisionHandler() = default;
    CollisionHandler(const CollisionHandler&) = default;
    CollisionHandler& operator=(const CollisionHandler&) = default;
    ~CollisionHandler() = default;
};

}  // namespace Pelmora
