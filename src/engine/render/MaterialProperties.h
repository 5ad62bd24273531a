#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Pelmora {

// Values for a shader's uniforms by name, such as "_Color" or "_MainTex". Materials hold them, and property blocks
// override some of them for one renderer. A name seen by a shader as `_Color` is the uniform `_Color`; a texture
// `_MainTex` also gives the shader `_MainTex_ST`, its scale (xy) and offset (zw).
class MaterialProperties {
public:
    using Value = std::variant<float, Vec4, Color, SharedTexture>;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, float(value)); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetTexture(std::string_view name, SharedTexture texture);
    void SetTextureOffset(std::string_view name, Vec2 offset);
    void SetTextureScale(std::string_view name, Vec2 scale);

    // Each gives its default when the property is not set, or holds another kind of value.
    float GetFloat(std::string_view name, float fallback = 0) const;
    int GetInt(std::string_view name, int fallback = 0) const { return int(GetFloat(name, float(fallback))); }
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    Color GetColor(std::string_view name, Color fallback = Colors::white) const;
    SharedTexture GetTexture(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view name) const;
    Vec2 GetTextureScale(std::string_view name) const;

    bool Has(std::string_view name) const { return values.find(name) != values.end(); }
    bool IsEmpty() const { return values.empty(); }
    void Clear() { values.clear(); }

    const std::map<std::string, Value, std::less<>>& Values() const { return values; }

private:
    void Set(std::string_view name, Value value);
    Vec4 TextureTransform(std::string_view name) const;

    std::map<std::string, Value, std::less<>> values;
};

// Overrides of a material's properties for one renderer, so that many renderers can share a material and still differ
// in colour.
using MaterialPropertyBlock = MaterialProperties;

}  // namespace Pelmora
