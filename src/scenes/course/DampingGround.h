#pragma once

#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

namespace Pelmora {

// Ground that slows whatever lands on it: a car that touches the final ground of a course keeps these drags from
// then on, so that it comes to rest within seconds of landing and a flipped car stops rolling. The car is spawned
// anew for every run, so the change never needs undoing.
class DampingGround : public Component, public CollisionHandler {
public:
    float linearDamping = 1;   // per second
    float angularDamping = 5;  // per second

    void Bind(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Pelmora
