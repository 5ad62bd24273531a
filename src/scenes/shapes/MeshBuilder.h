#pragma once

#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Pelmora {

// Puts low-poly meshes together from flat-shaded faces: every face has vertices of its own, so that its normal and
// colour are its alone, which gives the faceted look of the game. Points are in the mesh's own metres.
class MeshBuilder {
public:
    explicit MeshBuilder(std::string name = {}) { mesh.name = std::move(name); }

    // Corners in the order whose right-handed cross product, (b - a) × (c - a), points out of the front.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

    // A convex polygon, fanned from its first corner.
    void AddPolygon(std::span<const Vec3> corners, Color color);

    // An upright box standing on `bottomCenter`; its top is `topInset` metres narrower on every side.
    void AddBlock(Vec3 bottomCenter, Vec3 size, Color color, float topInset = 0);

    // The four upright sides of a box standing on `bottomCenter`, without top or bottom: a band of windows round a
    // tower.
    void AddBand(Vec3 bottomCenter, Vec3 size, Color color);

    // A box about its middle, turned by `rotation`.
    void AddBox(Vec3 center, Vec3 size, Color color, Quat rotation = Quat(1, 0, 0, 0));

    // A convex side view, counter-clockwise as drawn with z (forward) to the right and y up, drawn out along x over
    // `width`. A bevel
    // pulls the two side faces in by that much and joins them to the wide middle with a slanted band.
    void AddProfile(std::span<const Vec2> sideView, float centerX, float width, Color color, float bevel = 0);

    // A cylinder along x with `sides` faces round, capped at both ends; a bevel narrows both caps.
    void AddCylinder(Vec3 center, float radius, float length, int sides, Color color, float bevel = 0);

    // A cone or a frustum standing on `bottomCenter`, for trees.
    void AddCone(Vec3 bottomCenter, float bottomRadius, float topRadius, float height, int sides, Color color);

    bool IsEmpty() const { return mesh.indices.empty(); }
    std::size_t TriangleCount() const { return mesh.TriangleCount(); }

    // The mesh so far, to be shared by renderers and colliders.
    SharedMesh Build() const;

private:
    Mesh mesh;
};

}  // namespace Pelmora
