/*
 * Creates materials by shader name and manages their keywords, tags and draw queue. Keywords stay
 * sorted and unique because every change goes through a binary search, which IsKeywordEnabled
 * relies on.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Pelmora {

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto material = std::make_shared<Material>(Shader::Find(shaderName));
    material->name = std::string(shaderName);
    return material;
}

Material::Material(SharedShader shader) : shader(std::move(shader)) {}

void Material::EnableKeyword(std::string_view keyword) {
    const auto at = std::lower_bound(keywords.begin(), keywords.end(), keyword);
    // Inserting at the lower bound keeps the order, and enabling a keyword twice adds nothing.
    if (at == keywords.end() || *at != keyword) keywords.insert(at, std::string(keyword));
}

void Material::DisableKeyword(std::string_view keyword) {
    const auto at = std::lower_bound(keywords.begin(), keywords.end(), keyword);
    if (at != keywords.end() && *at == keyword) keywords.erase(at);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    enabled ? EnableKeyword(keyword) : DisableKeyword(keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(keywords.begin(), keywords.end(), keyword);
}

// The material's own queue wins, then the shader's. Without a shader the result is 2000, below
// transparentQueue, so the material counts as opaque.
int Material::RenderQueue() const {
    if (renderQueue >= 0) return renderQueue;
    return shader ? shader->RenderQueue() : 2000;
}

std::string Material::GetTag(std::string_view tag) const {
    for (const auto& [key, value] : tags) {
        if (key == tag) return value;
    }
    return {};
}

// Overwrites an existing tag in place, so a tag occurs once and GetTag can stop at the first
// match.
void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    for (auto& [key, existing] : tags) {
        if (key == tag) {
            existing = std::string(value);
            return;
        }
    }
    tags.emplace_back(tag, value);
}

}  // namespace Pelmora
