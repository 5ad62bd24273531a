/*
 * Manages the materials of something drawn, and adds it to Graphics or removes it as it is enabled
 * or disabled. Bind fills the list from data, where materials given by a shader's name alone are
 * shared. The first slot may later become a private copy, which ownsInstance records. Replacing
 * that material or the whole list resets the flag, so that the next InstanceMaterial call copies
 * again.
 */
#include "engine/render/Renderer.h"

#include <map>

#include "engine/io/Json.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Fields.h"

namespace Pelmora {
namespace {

// Materials named only by their shader are shared, so that such renderers batch together.
SharedMaterial SharedDefault(const std::string& shaderName) {
    // Weak references keep no material alive: once its last user lets go, lock() gives null and
    // the next request makes a new one under the same name.
    static std::map<std::string, std::weak_ptr<Material>, std::less<>> made;
    if (auto existing = made[shaderName].lock()) return existing;
    auto material = Material::Create(shaderName);
    made[shaderName] = material;
    return material;
}

// {"shader": NAME, "keywords": [...], "properties": {"_Color": "#RRGGBB", "_Cutoff": 0.3, "_Offset": [x, y, z, w]}}
SharedMaterial ReadMaterial(const DataNode& node) {
    if (node.IsText()) return SharedDefault(node.As<std::string>());
    node.AllowOnly({"shader", "name", "keywords", "properties", "renderQueue"});
    auto material = Material::Create(node["shader"].As<std::string>());
    material->name = node.Get<std::string>("name", material->name);
    material->renderQueue = node.Get<int>("renderQueue", -1);
    for (const std::string& keyword : node.Get<std::vector<std::string>>("keywords", {})) {
        material->EnableKeyword(keyword);
    }
    if (const auto properties = node.Find("properties")) {
        for (const std::string& key : properties->Keys()) {
            const DataNode value = (*properties)[key];
            // The value's type picks the setter: 0.3 becomes a float, "#FF0000" a colour, and the
            // rest is read as a Vec4.
            if (value.IsNumber()) {
                material->SetFloat(key, value.As<float>());
            } else if (value.IsText()) {
                material->SetColor(key, value.As<Color>());
            } else {
                material->SetVector(key, value.As<Vec4>());
            }
        }
    }
    return material;
}

}  // namespace

void Renderer::SetSharedMaterial(SharedMaterial material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
    } else {
        materials.front() = std::move(material);
    }
    ownsInstance = false;
}

Material& Renderer::InstanceMaterial() {
    // With no first material, or a null one, the copy starts from a null shader. Otherwise other
    // users of the original keep it unchanged.
    if (!ownsInstance || materials.empty()) {
        auto copy = materials.empty() || !materials.front() ? std::make_shared<Material>(nullptr)
                                                            : std::make_shared<Material>(*materials.front());
        if (materials.empty()) materials.emplace_back();
        materials.front() = std::move(copy);
        ownsInstance = true;
    }
    return *materials.front();
}

void Renderer::Bind(Fields& fields) {
    if (const auto node = fields.Find("materials")) {
        materials.clear();
        for (const DataNode& element : node->Elements()) materials.push_back(ReadMaterial(element));
        ownsInstance = false;
    }
    PELMORA_BIND(fields, castShadows, sortingOrder);
}

void Renderer::OnEnable() {
    Graphics::Instance().Add(*this);
}

void Renderer::OnDisable() {
    Graphics::Instance().Remove(*this);
}

}  // namespace Pelmora
