#pragma once

#include "engine/core/Math.h"

namespace Pelmora {

// A half line, such as the one under a touch.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::forward;  // length 1

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Pelmora
