#include "game/cameras/CameraFollow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {
namespace {

constexpr float groundProbe = 50;        // m looked for ground below the object
constexpr float groundAllowance = 3;     // m above the ground that still count as on it
constexpr float heightForFarthest = 10;  // m above that, the camera is at its farthest

}  // namespace

void CameraFollow::Bind(Fields& fields) {
    PELMORA_BIND(fields, transformToFollow);
    PELMORA_BIND_OPTIONAL(fields, positionSpeed, offset, rotationSpeed, rotationOffset, cameraMinDistance,
                          cameraMaxDistance);
}

void CameraFollow::OnPhysicsStep() {
    if (!transformToFollow) return;
    const Vec3 followed = transformToFollow->Position();
    if (const auto ground = Physics::Raycast(followed, -Axis::up, groundProbe)) {
        const float height = std::max(Distance(ground->point, followed) - groundAllowance, 0.f);
        cameraDistance = Lerp(cameraMinDistance, cameraMaxDistance, height / heightForFarthest);
    }
    Transform& own = GetTransform();
    const Vec3 wantedPosition = followed + offset * cameraDistance;
    const Quat wantedRotation = LookRotation(followed + rotationOffset - own.Position()) * FromEuler(rotationOffset);
    const float delta = Time::Delta();
    own.SetPosition(Lerp(own.Position(), wantedPosition, delta * positionSpeed));
    own.SetRotation(Slerp(own.Rotation(), wantedRotation, delta * rotationSpeed));
}

}  // namespace Pelmora
