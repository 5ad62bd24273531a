#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Pelmora::Tweens {

struct PathOptions {
    // Straight pieces per segment with which the path is measured, for an even speed.
    int resolution = 10;
    // While set, the transform turns at every step to face this one.
    Ref<Transform> lookAt;
};

// Moves the transform's world position along a smooth curve from where it stands through `points`, in full 3D.
Tween Path(Transform& transform, std::vector<Vec3> points, float duration, PathOptions options = {});

}  // namespace Pelmora::Tweens
