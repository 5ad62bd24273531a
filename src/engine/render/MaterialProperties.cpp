/*
 * Stores shader values by name in one map, whatever their kind. Setters replace both the value and
 * its kind, and getters go through Lookup, which checks the kind before reading. A texture's scale
 * and offset share one vector under the texture's name plus "_ST", so setting either must first
 * read the other.
 */
#include "engine/render/MaterialProperties.h"

namespace Pelmora {
namespace {

// Scale 1 in xy and offset 0 in zw, which leaves texture coordinates unchanged.
constexpr Vec4 identityTransform{1, 1, 0, 0};

std::string TransformName(std::string_view texture) {
    return std::string(texture) + "_ST";
}

template <class T>
const T* Lookup(const std::map<std::string, MaterialProperties::Value, std::less<>>& values, std::string_view name) {
    // The map's transparent comparison finds a string_view without building a string. A missing
    // name and a value of another kind both give null, which the getters turn into their fallback.
    const auto found = values.find(name);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void MaterialProperties::Set(std::string_view name, Value value) {
    const auto found = values.find(name);
    if (found == values.end()) {
        values.emplace(name, std::move(value));
    } else {
        // The kind may change here: after a float is set over a colour, GetColor returns its
        // fallback.
        found->second = std::move(value);
    }
}

void MaterialProperties::SetTexture(std::string_view name, SharedTexture texture) {
    Set(name, std::move(texture));
}

void MaterialProperties::SetTextureOffset(std::string_view name, Vec2 offset) {
    // Keeps the scale already set. An offset of (0.5, 0) on a texture with no transform stores (1,
    // 1, 0.5, 0).
    const Vec4 transform = TextureTransform(name);
    Set(TransformName(name), Vec4(transform.x, transform.y, offset.x, offset.y));
}

void MaterialProperties::SetTextureScale(std::string_view name, Vec2 scale) {
    const Vec4 transform = TextureTransform(name);
    Set(TransformName(name), Vec4(scale.x, scale.y, transform.z, transform.w));
}

Vec4 MaterialProperties::TextureTransform(std::string_view name) const {
    return GetVector(TransformName(name), identityTransform);
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    const float* value = Lookup<float>(values, name);
    return value ? *value : fallback;
}

Vec4 MaterialProperties::GetVector(std::string_view name, Vec4 fallback) const {
    const Vec4* value = Lookup<Vec4>(values, name);
    return value ? *value : fallback;
}

Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
    const Color* value = Lookup<Color>(values, name);
    return value ? *value : fallback;
}

SharedTexture MaterialProperties::GetTexture(std::string_view name) const {
    const SharedTexture* value = Lookup<SharedTexture>(values, name);
    return value ? *value : nullptr;
}

Vec2 MaterialProperties::GetTextureOffset(std::string_view name) const {
    const Vec4 transform = TextureTransform(name);
    return {transform.z, transform.w};
}

Vec2 MaterialProperties::GetTextureScale(std::string_view name) const {
    const Vec4 transform = TextureTransform(name);
    return {transform.x, transform.y};
}

}  // namespace Pelmora
