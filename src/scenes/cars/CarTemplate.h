#pragma once

#include <string>

namespace Pelmora {

class SceneObject;

// Builds a car from its model file under `parent`, inside a Construction: its looks by finish, a Rigidbody, a
// frictionless box that collides, and four wheels, each an object with a WheelCollider ("WheelFL", "WheelFR",
// "WheelRL", "WheelRR") and, below it, the wheel that is drawn ("WheelFL Visual" and so on).
SceneObject& BuildCar(const std::string& name, const std::string& modelResource, SceneObject* parent);

}  // namespace Pelmora
