/*
 * Binds the level's start places and course points from the scene, and clears the objects below
 * its own on request.
 */
#include "game/levels/LevelManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {

void LevelManager::Bind(Fields& fields) {
    PELMORA_BIND(fields, places, finishPointTransform, jumpStartPointTransform);
    PELMORA_BIND_OPTIONAL(fields, cameraFollowTarget);
}

void LevelManager::DestroyChilds() {
    for (const auto& child : Object().Children()) child->Destroy();
}

}  // namespace Pelmora
