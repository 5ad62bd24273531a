/*
 * Turns simple solids into flat-shaded triangles appended to one growing mesh. The solids are
 * split into faces that end in AddPolygon, mostly by way of AddQuad, or in AddTriangle; a cylinder
 * is first turned into a side view for AddProfile. Callers give corners so that the right-handed
 * cross product points out of the front, and the index order is reversed only where triangles are
 * written. Shapes may be added in any order, and Build hands out what has gathered so far.
 */
#include "scenes/shapes/MeshBuilder.h"

#include <array>
#include <cmath>
#include <vector>

namespace Pelmora {

// For example, (0,0,0), (0,0,1), (1,0,0) gives the normal (0,1,0), a face seen from above. The
// corners must not lie on one line, since the normal is taken without a check for zero area.
void MeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    // The corners are given so that the normal is the right-handed cross product; with x to the right, y up and z
    // forward the world is left-handed, so the triangle goes to the device the other way round.
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    // Taken before the corners are pushed, so that the indices below count from this face's own
    // first vertex.
    const auto first = std::uint32_t(mesh.positions.size());
    for (const Vec3& corner : {a, b, c}) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
        // Texture coordinates are the position seen from above, so they do not change with height
        // on an upright face.
        mesh.uvs.push_back({corner.x, corner.z});
        mesh.colors.push_back(color);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1});
}

void MeshBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    const std::array corners{a, b, c, d};
    AddPolygon(corners, color);
}

// Adds n vertices and n - 2 triangles; a quad gets the fans 0-2-1 and 0-3-2. Fewer than three
// corners add nothing.
void MeshBuilder::AddPolygon(std::span<const Vec3> corners, Color color) {
    if (corners.size() < 3) return;
    // One normal for the whole face, from its area, so that a slightly bent quad still shades as one.
    Vec3 area{0};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        area += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    // A face without area has no direction to normalize. Leaving before the first push keeps stray
    // vertices out of the mesh.
    if (Length(area) < 1e-9f) return;
    const Vec3 normal = Normalized(area);
    const auto first = std::uint32_t(mesh.positions.size());
    for (const Vec3& corner : corners) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back({corner.x, corner.z});
        mesh.colors.push_back(color);
    }
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i + 1, first + i});
    }
}

// There is no bottom face, so the block is meant to stand on something. An inset of half the size
// closes it to a point: a 2 by 2 block at the origin with inset 1 becomes a pyramid, whose empty
// top quad AddPolygon drops.
void MeshBuilder::AddBlock(Vec3 bottomCenter, Vec3 size, Color color, float topInset) {
    const Vec3 half = size * 0.5f;
    const float x0 = bottomCenter.x - half.x, x1 = bottomCenter.x + half.x;
    const float z0 = bottomCenter.z - half.z, z1 = bottomCenter.z + half.z;
    const float y0 = bottomCenter.y, y1 = bottomCenter.y + size.y;
    const float i = topInset;
    const Vec3 b00{x0, y0, z0}, b10{x1, y0, z0}, b11{x1, y0, z1}, b01{x0, y0, z1};
    const Vec3 t00{x0 + i, y1, z0 + i}, t10{x1 - i, y1, z0 + i}, t11{x1 - i, y1, z1 - i}, t01{x0 + i, y1, z1 - i};
    AddQuad(t00, t01, t11, t10, color);  // top
    AddQuad(b00, t00, t10, b10, color);  // back (-z)
    AddQuad(b11, t11, t01, b01, color);  // front (+z)
    AddQuad(b01, t01, t00, b00, color);  // left (-x)
    AddQuad(b10, t10, t11, b11, color);  // right (+x)
}

void MeshBuilder::AddBand(Vec3 bottomCenter, Vec3 size, Color color) {
    const Vec3 half = size * 0.5f;
    const float x0 = bottomCenter.x - half.x, x1 = bottomCenter.x + half.x;
    const float z0 = bottomCenter.z - half.z, z1 = bottomCenter.z + half.z;
    const float y0 = bottomCenter.y, y1 = bottomCenter.y + size.y;
    AddQuad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, color);  // back (-z)
    AddQuad({x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, color);  // front (+z)
    AddQuad({x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, color);  // left (-x)
    AddQuad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, color);  // right (+x)
}

void MeshBuilder::AddBox(Vec3 center, Vec3 size, Color color, Quat rotation) {
    const Vec3 h = size * 0.5f;
    // Takes corner signs of -1 or 1, scales them to half sizes along the box's own axes, then
    // rotates and only then moves to the centre. Rotating after the move would swing the box about
    // the mesh's origin.
    const auto at = [&](float x, float y, float z) { return center + rotation * Vec3(x * h.x, y * h.y, z * h.z); };
    AddQuad(at(-1, 1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, 1, -1), color);      // top
    AddQuad(at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1), color);  // bottom
    AddQuad(at(-1, -1, -1), at(-1, 1, -1), at(1, 1, -1), at(1, -1, -1), color);  // back
    AddQuad(at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1), color);      // front
    AddQuad(at(-1, -1, 1), at(-1, 1, 1), at(-1, 1, -1), at(-1, -1, -1), color);  // left
    AddQuad(at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1), color);      // right
}

void MeshBuilder::AddProfile(std::span<const Vec2> sideView, float centerX, float width, Color color, float bevel) {
    const std::size_t count = sideView.size();
    if (count < 3) return;
    // The mean of the corners, not the centre of the area; the bevel below shrinks the outline
    // towards this point.
    Vec2 middle{0};
    for (const Vec2& point : sideView) middle += point;
    middle /= float(count);
    // The side faces are the outline drawn towards its middle by the bevel.
    std::vector<Vec2> inner;
    for (const Vec2& point : sideView) {
        const Vec2 towardsMiddle = middle - point;
        const float length = Length(towardsMiddle);
        // A corner moves by exactly the bevel: one that is 1 m from the middle ends at 0.9 m with
        // a bevel of 0.1. A corner nearer than the bevel stops at the middle instead of
        // overshooting, which also avoids dividing by a zero length.
        inner.push_back(length > bevel ? point + towardsMiddle * (bevel / length) : middle);
    }
    // The bevel lies within the given width: with width 2 and bevel 0.2 the full outline spans x
    // from -0.8 to 0.8, and the side faces sit at -1 and 1.
    const float outerX = width * 0.5f - bevel;
    const float sideX = width * 0.5f;
    const auto at = [centerX](float x, Vec2 p) { return Vec3(centerX + x, p.y, p.x); };

    // Seen from -x the outline runs counter-clockwise, so the -x side face takes it in order and the +x one reversed.
    std::vector<Vec3> right, left;
    // The test comes before the decrement, so the unsigned index runs from count - 1 down to 0
    // without wrapping inside the body.
    for (std::size_t i = count; i-- > 0;) right.push_back(at(sideX, inner[i]));
    for (std::size_t i = 0; i < count; ++i) left.push_back(at(-sideX, inner[i]));
    AddPolygon(right, color);
    AddPolygon(left, color);
    for (std::size_t i = 0; i < count; ++i) {
        // The last corner joins up with the first, which closes the rim.
        const std::size_t j = (i + 1) % count;
        AddQuad(at(-outerX, sideView[i]), at(outerX, sideView[i]), at(outerX, sideView[j]), at(-outerX, sideView[j]),
                color);
        // Without a bevel the side faces already meet the rim, and these bands would have no area.
        if (bevel > 0) {
            AddQuad(at(outerX, sideView[i]), at(sideX, inner[i]), at(sideX, inner[j]), at(outerX, sideView[j]), color);
            AddQuad(at(-sideX, inner[i]), at(-outerX, sideView[i]), at(-outerX, sideView[j]), at(-sideX, inner[j]),
                    color);
        }
    }
}

// The corners lie on the circle and the flats inside it: with 8 sides and radius 1 the flats are
// about 0.92 from the axis. A bevel smaller than the radius leaves caps of radius minus bevel.
// Fewer than 3 sides add nothing, as AddProfile turns such an outline away.
void MeshBuilder::AddCylinder(Vec3 center, float radius, float length, int sides, Color color, float bevel) {
    std::vector<Vec2> round;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * float(i) / float(sides);
        round.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    // Along x: the outline lies in z and y, counter-clockwise seen from +x.
    std::vector<Vec2> sideView;
    for (const Vec2& p : round) sideView.push_back({center.z + p.x, center.y + p.y});
    AddProfile(sideView, center.x, length, color, bevel);
}

// The base stays open. A top radius of zero or less gives one triangle a side; otherwise each side
// gets a quad and a slice of the flat top, so 6 sides make 18 triangles.
void MeshBuilder::AddCone(Vec3 bottomCenter, float bottomRadius, float topRadius, float height, int sides,
                          Color color) {
    const auto ring = [&](float radius, float y, int i) {
        const float angle = 2 * pi * float(i) / float(sides);
        return bottomCenter + Vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
    };
    const Vec3 tip = bottomCenter + Vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        const Vec3 b0 = ring(bottomRadius, 0, i), b1 = ring(bottomRadius, 0, i + 1);
        if (topRadius <= 0) {
            AddTriangle(b0, tip, b1, color);
        } else {
            AddQuad(b0, ring(topRadius, height, i), ring(topRadius, height, i + 1), b1, color);
            AddTriangle(tip, ring(topRadius, height, i + 1), ring(topRadius, height, i), color);
        }
    }
}

// Copies the mesh, so faces added afterwards do not reach a mesh already handed out.
SharedMesh MeshBuilder::Build() const {
    return std::make_shared<const Mesh>(mesh);
}

}  // namespace Pelmora
