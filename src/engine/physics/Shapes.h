#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

// The solid colliders. Sizes are in metres before the object's scale.
namespace Pelmora {

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    void Bind(Fields& fields) override;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool dynamic) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    void Bind(Fields& fields) override;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool dynamic) const override;

    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

// A cylinder with rounded ends, lying along one of the object's axes.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    // From end to end, the rounded ends included.
    float Height() const { return height; }
    void SetHeight(float value);

    CapsuleAxis Axis() const { return axis; }
    void SetAxis(CapsuleAxis value);

    void Bind(Fields& fields) override;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool dynamic) const override;

    float radius = 0.5f;
    float height = 2;
    CapsuleAxis axis = CapsuleAxis::Y;
};

// Triangles, for ground and scenery; or their convex hull, which a moving body needs. A body that is not kinematic
// always uses the hull.
class MeshCollider : public Collider {
public:
    const SharedMesh& Mesh() const { return mesh; }

    // The mesh is read when the shape is built; set it again after changing it.
    void SetMesh(SharedMesh value);

    bool IsConvex() const { return convex; }
    void SetConvex(bool value);

    void Bind(Fields& fields) override;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool dynamic) const override;
    std::unique_ptr<btCollisionShape> MakeHull(Vec3 scale) const;
    std::unique_ptr<btCollisionShape> MakeTriangles(Vec3 scale) const;

    SharedMesh mesh;
    bool convex = false;
};

}  // namespace Pelmora
