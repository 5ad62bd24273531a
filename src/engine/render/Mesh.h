#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Pelmora {

// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

// Triangles in the CPU's memory, shared by drawing and by mesh colliders. Nothing here touches the graphics device:
// the renderer uploads a mesh when it first draws it, and again whenever its version has moved on.
struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;           // empty, or one for each position
    std::vector<Vec2> uvs;               // empty, or one for each position
    std::vector<Color> colors;           // empty, or one for each position
    std::vector<std::uint32_t> indices;  // three for each triangle, counter-clockwise seen from the front

    // To be raised after every change, so that copies on the device are replaced.
    std::uint32_t version = 0;

    Bounds ComputeBounds() const {
        Bounds bounds;
        if (positions.empty()) return bounds;
        bounds.min = bounds.max = positions.front();
        for (const Vec3& position : positions) bounds.Encapsulate(position);
        return bounds;
    }
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace Pelmora
