/*
 * Turns the object about its local x axis in each frame by the angle its wheel collider covered in
 * that time, and does nothing without a collider.
 */
#include "game/vehicle/Wheel_rotation.h"

#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {
namespace {

constexpr float degreesPerRevolutionMinute = 6;  // 360 degrees / 60 s

}  // namespace

void Wheel_rotation::Bind(Fields& fields) {
    PELMORA_BIND(fields, wcComp, reverse);
}

void Wheel_rotation::OnFrame() {
    if (!wcComp) return;
    // At 60 rpm, a frame of 0.02 s turns 60 × 6 × 0.02 = 7.2 degrees.
    const float degrees = wcComp->Rpm() * degreesPerRevolutionMinute * Time::Delta();
    const Vec3 axis = reverse ? -Axis::right : Axis::right;
    GetTransform().RotateLocal(glm::angleAxis(Radians(degrees), axis));
}

}  // namespace Pelmora
