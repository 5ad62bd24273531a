/*
 * Copies the target's position, not its rotation, in each frame; a target bound from the scene is
 * not enough by itself, since targetIsSet must be true too.
 */
#include "game/cameras/CameraTarget.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {

void CameraTarget::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, target);
}

void CameraTarget::SetTarget(Transform& followed) {
    target = &followed;
    targetIsSet = true;
}

void CameraTarget::RemoveTarget() {
    target = nullptr;
    targetIsSet = false;
}

void CameraTarget::OnFrame() {
    if (targetIsSet && target) GetTransform().SetPosition(target->Position());
}

}  // namespace Pelmora
