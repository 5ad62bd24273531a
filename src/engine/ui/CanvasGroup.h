#pragma once

#include "engine/scene/Component.h"

namespace Pelmora {

class SceneObject;

// Fades, disables or lets touches through a whole part of an interface. Groups above each other multiply their
// alpha and all must allow interaction or touches, up to one that ignores the groups above it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Bind(Fields& fields) override;

    // The combined effect of the enabled groups on `object` and above it.
    static float AlphaOf(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsTouches(const SceneObject& object);
};

}  // namespace Pelmora
