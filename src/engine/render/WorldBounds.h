#pragma once

#include "engine/render/Mesh.h"

namespace Pelmora {

// The world box around a local box carried by a transform.
inline Bounds TransformBounds(const Bounds& local, const Mat4& toWorld) {
    const Vec3 center(toWorld * Vec4(local.Center(), 1));
    const Vec3 half = local.Size() * 0.5f;
    Vec3 extent(0);
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(toWorld[axis])) * half[axis];
    return {center - extent, center + extent};
}

}  // namespace Pelmora
