/*
 * Builds a camera-facing ribbon from a list of points. Collect takes the points in world space
 * from WorldPoints, measures the distance along them, and rewrites one reused mesh with two
 * vertices for each point and one quad for each segment. The width, colour and texture coordinate
 * at a point come from its share of the total length, not from its index, so unevenly spaced
 * points still blend evenly. The mesh depends on the camera's position and is therefore rebuilt on
 * each call.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FacingQuads.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {
namespace {

// Made on first use and shared by every line without materials, so a change to it shows on all of
// them.
SharedMaterial DefaultLineMaterial() {
    static const SharedMaterial material = [] {
        auto made = Material::Create("unlit");
        made->name = "Default line";
        return made;
    }();
    return material;
}

}  // namespace

void LineRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    PELMORA_BIND(fields, positions, useWorldSpace, loop, startWidth, endWidth, widthCurve, startColor, endColor,
                 colorGradient, textureMode);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> points;
    points.reserve(positions.size() + 1);
    const Mat4& toWorld = GetTransform().WorldMatrix();
    for (const Vec3& point : positions) points.push_back(useWorldSpace ? point : Vec3(toWorld * Vec4(point, 1)));
    // Closing repeats the first point at the end, so the last segment needs no special case. Two
    // points already form the whole line and are left open.
    if (loop && points.size() > 2) points.push_back(points.front());
    return points;
}

Bounds LineRenderer::WorldBounds() const {
    const auto points = WorldPoints();
    if (points.empty()) return {GetTransform().Position(), GetTransform().Position()};
    Bounds box{points.front(), points.front()};
    for (const Vec3& point : points) box.Encapsulate(point);
    // Vertices lie half a width from the line, so a whole width leaves spare room. With a curve,
    // the doubled room holds for curve values up to 4.
    const Vec3 room(std::max(startWidth, endWidth) * (widthCurve ? 2.0f : 1.0f));
    return {box.min - room, box.max + room};
}

void LineRenderer::Collect(DrawList& list, const Camera& camera) {
    const auto points = WorldPoints();
    if (points.size() < 2) return;
    if (materials.empty()) materials.push_back(DefaultLineMaterial());

    // Distance along the line, for widths, colours and tiling.
    std::vector<float> along(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Distance(points[i - 1], points[i]);
    // The floor avoids a division by zero when all points coincide.
    const float total = std::max(along.back(), 1e-6f);

    Mesh& mesh = *drawn;
    mesh.positions.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    const Vec3 eye = camera.GetTransform().Position();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point is that of the segments on both sides of it.
        const Vec3& before = points[i == 0 ? 0 : i - 1];
        const Vec3& after = points[i + 1 < points.size() ? i + 1 : i];
        const Vec3 direction = Normalized(after - before);
        const Vec3 side = Normalized(Cross(direction, eye - points[i]));
        const float t = along[i] / total;
        const float width = Lerp(startWidth, endWidth, t) * (widthCurve ? widthCurve->Evaluate(t) : 1.0f);
        const Color color = colorGradient ? colorGradient->Evaluate(t) : Lerp(startColor, endColor, t);
        const float u = textureMode == LineTextureMode::Tile ? along[i] / std::max(width, 1e-4f) : t;
        mesh.positions.insert(mesh.positions.end(), {points[i] - side * width * 0.5f, points[i] + side * width * 0.5f});
        mesh.uvs.insert(mesh.uvs.end(), {{u, 0}, {u, 1}});
        mesh.colors.insert(mesh.colors.end(), 2, color);
        if (i > 0) {
            // The segment from the last point to this one: its corners, in the order that a facing quad takes.
            const auto a = std::uint32_t(2 * (i - 1));
            // Point i owns vertices 2i and 2i + 1. For i = 3, a is 4 and the corners run 4, 5, 7,
            // 6, around the quad rather than zigzag.
            const std::uint32_t corners[] = {a, a + 1, a + 3, a + 2};
            std::vector<std::uint32_t> quad;
            // Starting at 0 yields corner numbers 0 to 3, which the table turns into mesh indices.
            AddFacingQuad(quad, 0, side, points[i] - points[i - 1], eye - points[i]);
            for (const std::uint32_t corner : quad) mesh.indices.push_back(corners[corner]);
        }
    }
    ++mesh.version;
    // The vertices are already in world space, hence the identity matrix.
    list.Add(drawn, SharedMaterialOrNull(), &propertyBlock, Mat4(1), WorldBounds().Center(), sortingOrder, false);
}

}  // namespace Pelmora
