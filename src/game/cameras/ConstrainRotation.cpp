/*
 * Records the world offset and rotation before changing its parent, then writes both back in each
 * frame.
 */
#include "game/cameras/ConstrainRotation.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/LevelManager.h"

namespace Pelmora {

void ConstrainRotation::OnCreate() {
    const SceneObject* parent = Object().Parent();
    SceneObject* grandparent = parent ? parent->Parent() : nullptr;
    // Without a grandparent, myParent stays empty and OnFrame leaves the object alone.
    if (!grandparent) return;
    myParent = &grandparent->GetTransform();
    // With the grandparent at (10, 0, 5) and this object at (10, 2, 5), the offset is (0, 2, 0).
    initOffset = GetTransform().Position() - myParent->Position();
    initRotation = GetTransform().Rotation();
    if (LevelManager::instance) Object().SetParent(&LevelManager::instance->Object());
}

void ConstrainRotation::OnFrame() {
    if (!myParent) return;
    GetTransform().SetPosition(myParent->Position() + initOffset);
    GetTransform().SetRotation(initRotation);
}

}  // namespace Pelmora
