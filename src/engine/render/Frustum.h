#pragma once

#include <array>

#include "engine/render/Mesh.h"

namespace Pelmora {

// The six planes of what a view and projection show, for culling boxes that lie wholly outside.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 m = glm::transpose(viewProjection);
        planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    }

    bool Intersects(const Bounds& box) const {
        for (const Vec4& plane : planes) {
            // The corner farthest along the plane's normal.
            const Vec3 corner(plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                              plane.z >= 0 ? box.max.z : box.min.z);
            if (Dot(Vec3(plane), corner) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace Pelmora
