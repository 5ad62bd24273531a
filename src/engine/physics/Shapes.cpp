/*
 * Builds Bullet shapes from collider settings and the object's scale. Setters store a value and
 * report it through ShapeChanged; MakeShape then reads the fields afresh. Bind can fill fields
 * without the setters, so MakeShape takes absolute sizes again. A null result means that there is
 * nothing to collide with.
 */
#include "engine/physics/Shapes.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Console.h"
#include "engine/physics/internal/Convert.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {
namespace {

using Convert::ToBullet;

// Hulls of more points than this are simplified, as the simulation's cost grows with them.
constexpr int hullPointLimit = 255;

// A hull stands this far out from its points, m: a little keeps contacts steady, and more would show.
constexpr float hullMargin = 0.01f;

}  // namespace

void BoxCollider::SetSize(Vec3 value) {
    size = glm::abs(value);
    ShapeChanged();
}

void BoxCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    PELMORA_BIND(fields, size);
}

// Bullet takes half extents: a size of (2, 4, 6) at scale 1 becomes (1, 2, 3).
std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale, bool /*dynamic*/) const {
    return std::make_unique<btBoxShape>(ToBullet(glm::abs(size) * scale * 0.5f));
}

void SphereCollider::SetRadius(float value) {
    radius = std::abs(value);
    ShapeChanged();
}

void SphereCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    PELMORA_BIND(fields, radius);
}

// A radius of 0.5 under scale (1, 3, 2) gives 1.5.
std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale, bool /*dynamic*/) const {
    // A sphere stays round: the largest scale wins.
    return std::make_unique<btSphereShape>(std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::SetRadius(float value) {
    radius = std::abs(value);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = std::abs(value);
    ShapeChanged();
}

void CapsuleCollider::SetAxis(CapsuleAxis value) {
    axis = value;
    ShapeChanged();
}

void CapsuleCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    PELMORA_BIND(fields, radius, height, axis);
}

// The radius grows with the larger scale across the axis, the height with the scale along it.
// Bullet's capsule height leaves out the rounded ends, so they are subtracted: radius 0.5 and
// height 2 leave a straight part of 1.
std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale, bool /*dynamic*/) const {
    const int along = static_cast<int>(axis);
    const float across = along == 0   ? std::max(scale.y, scale.z)
                         : along == 1 ? std::max(scale.x, scale.z)
                                      : std::max(scale.x, scale.y);
    const float round = std::abs(radius) * across;
    // Ends that fill the height or more leave 0, a plain ball. Under scale (2, 1, 1) an upright
    // default capsule has radius 1 and 2 - 2 = 0 between its ends.
    const float straight = std::max(std::abs(height) * scale[along] - 2 * round, 0.0f);
    switch (axis) {
        case CapsuleAxis::X: return std::make_unique<btCapsuleShapeX>(round, straight);
        case CapsuleAxis::Y: return std::make_unique<btCapsuleShape>(round, straight);
        case CapsuleAxis::Z: return std::make_unique<btCapsuleShapeZ>(round, straight);
    }
    // Reached only when `axis` holds a value outside the enum.
    return nullptr;
}

// The triangle mesh keeps its own copy of the triangles, which the shape refers to.
class OwnedTriangleShape : public btBvhTriangleMeshShape {
public:
    // The base is initialised first and builds its tree from the triangles there and then, so they
    // must be complete on arrival. Ownership moves afterwards, which leaves the pointer given to
    // the base valid.
    explicit OwnedTriangleShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), true), triangles(std::move(triangles)) {}

private:
    std::unique_ptr<btTriangleMesh> triangles;
};

void MeshCollider::SetMesh(SharedMesh value) {
    mesh = std::move(value);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    ShapeChanged();
}

// Only `convex` is bound here; the mesh comes through SetMesh.
void MeshCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    PELMORA_BIND(fields, convex);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale, bool dynamic) const {
    if (!mesh || mesh->positions.empty()) return nullptr;
    // Warns only where the hull was not asked for, since a hollow or dented mesh will collide as
    // if filled in.
    if (!convex && dynamic) {
        Console::Warning("The mesh collider of \"" + Object().name + "\" moves with a body, so it uses its hull");
    }
    return convex || dynamic ? MakeHull(scale) : MakeTriangles(scale);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeHull(Vec3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    // `false` puts off recomputing the bounds for each point; recalcLocalAabb does it once, after
    // the margin, which the bounds include.
    for (const Vec3& position : mesh->positions) hull->addPoint(ToBullet(position * scale), false);
    // Points that are not corners of the hull are dropped, so the outline stays. Exactly 255
    // points are left as they are.
    if (hull->getNumPoints() > hullPointLimit) hull->optimizeConvexHull();
    hull->setMargin(hullMargin);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeTriangles(Vec3 scale) const {
    const std::size_t count = mesh->positions.size();
    // 32-bit indices are needed because each triangle adds three vertices of its own: 22,000
    // triangles make 66,000, more than 16 bits can number.
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    // Leftover indices are ignored: 7 of them make two triangles.
    for (std::size_t index = 0; index + 2 < mesh->indices.size(); index += 3) {
        const std::uint32_t a = mesh->indices[index], b = mesh->indices[index + 1], c = mesh->indices[index + 2];
        if (a >= count || b >= count || c >= count) continue;  // a broken mesh loses only the triangles that are broken
        triangles->addTriangle(ToBullet(mesh->positions[a] * scale), ToBullet(mesh->positions[b] * scale),
                               ToBullet(mesh->positions[c] * scale), false);
    }
    // Also covers a mesh that has positions but no indices.
    if (triangles->getNumTriangles() == 0) return nullptr;
    return std::make_unique<OwnedTriangleShape>(std::move(triangles));
}

}  // namespace Pelmora
