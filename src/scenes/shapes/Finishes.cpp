/*
 * Makes the materials that scene meshes are drawn with, and hangs a mesh with its material on a
 * new child object. Finishes::For looks a finish up in its map and calls MakeMaterial only on the
 * first request. AddMeshObject takes such a material by value, so many objects can draw with the
 * same one.
 */
#include "scenes/shapes/Finishes.h"

#include "engine/core/EnumNames.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {

namespace {

constexpr const char* litShader = "CustomMobile/Universal";

SharedMaterial MakeMaterial(Finish finish) {
    auto material = Material::Create(litShader);
    switch (finish) {
        case Finish::Matte: break;
        // Paint, Chrome and Glass turn on the same two keywords and differ in their numbers:
        // reflection climbs from 0.18 through 0.45 to 0.6.
        case Finish::Paint:
            material->EnableKeyword("LIGHTING_BLINNPHONG");
            material->EnableKeyword("USE_SKYBOX");
            material->SetFloat("_Glossiness", 0.75f);
            material->SetColor("_SpecColor", Color::FromHex(0x9A9A9A));
            material->SetFloat("_Reflection", 0.18f);
            break;
        case Finish::Chrome:
            material->EnableKeyword("LIGHTING_BLINNPHONG");
            material->EnableKeyword("USE_SKYBOX");
            material->SetFloat("_Glossiness", 0.9f);
            material->SetColor("_SpecColor", Colors::white);
            material->SetFloat("_Reflection", 0.45f);
            break;
        case Finish::Glass:
            material->EnableKeyword("LIGHTING_BLINNPHONG");
            material->EnableKeyword("USE_SKYBOX");
            material->SetFloat("_Glossiness", 0.95f);
            material->SetColor("_SpecColor", Colors::white);
            material->SetFloat("_Reflection", 0.6f);
            break;
        case Finish::Lamp: material->SetColor("_EmissionColor", Color::FromHex(0xB8B09A)); break;
        case Finish::Tail: material->SetColor("_EmissionColor", Color::FromHex(0x901010)); break;
    }
    material->name = std::string(NameOf(finish));
    return material;
}

}  // namespace

const SharedMaterial& Finishes::For(Finish finish) {
    // Indexing adds an empty entry for a finish not seen before, and the next line fills it. Map
    // entries stay put when others are added, so the returned reference holds as long as this
    // Finishes does.
    auto& material = materials[finish];
    if (!material) material = MakeMaterial(finish);
    return material;
}

SceneObject& AddMeshObject(const std::string& name, SceneObject& parent, SharedMesh mesh, SharedMaterial material,
                           bool isStatic) {
    SceneObject& object = SceneObject::Create(name, &parent);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    renderer.isStatic = isStatic;
    return object;
}

}  // namespace Pelmora
