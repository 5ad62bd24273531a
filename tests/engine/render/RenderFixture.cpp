#include "RenderFixture.h"

namespace Pelmora {

SharedMesh RenderTest::Box(Vec3 size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 half = size * 0.5f;
    // Four corners for each face, counter-clockwise seen from outside.
    const Vec3 normals[] = {Axis::right, -Axis::right, Axis::up, -Axis::up, Axis::forward, -Axis::forward};
    for (const Vec3& normal : normals) {
        const Vec3 u = std::abs(normal.y) > 0.5f ? Axis::right : Cross(Axis::up, normal);
        const Vec3 v = Cross(normal, u);
        const auto first = std::uint32_t(mesh->positions.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            mesh->positions.push_back((normal + u * corner.x + v * corner.y) * half);
            mesh->normals.push_back(normal);
            mesh->uvs.push_back(corner * 0.5f + 0.5f);
            mesh->colors.push_back(color);
        }
        mesh->indices.insert(mesh->indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    return mesh;
}

SharedMesh RenderTest::Plane(float side, Color color) {
    auto mesh = std::make_shared<Mesh>();
    const float half = side / 2;
    mesh->positions = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    mesh->normals.assign(4, Axis::up);
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->colors.assign(4, color);
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

SceneObject& RenderTest::AddCamera(Vec3 position, Vec3 euler) {
    SceneObject& object = SceneObject::Create("Camera");
    object.tag = "MainCamera";
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEuler(euler);
    object.Add<Camera>();
    return object;
}

SceneObject& RenderTest::AddSun(Vec3 euler, float shadowStrength) {
    SceneObject& object = SceneObject::Create("Sun");
    object.GetTransform().SetEuler(euler);
    object.Add<Light>().shadowStrength = shadowStrength;
    return object;
}

MeshRenderer& RenderTest::AddMesh(SharedMesh mesh, Vec3 position, SharedMaterial material) {
    SceneObject& object = SceneObject::Create(mesh->name.empty() ? "Mesh" : mesh->name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(material ? std::move(material) : Material::Create("CustomMobile/Universal"));
    return renderer;
}

}  // namespace Pelmora
