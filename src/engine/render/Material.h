#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

namespace Pelmora {

// Blend factors as materials store them in "_SrcBlend" and "_DstBlend".
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

// Which faces are left out: "_Cull" holds one of these.
enum class CullFace { Off = 0, Front = 1, Back = 2 };

// A shader with values for its properties and a set of keywords. Renderers share materials; one that must differ takes
// a copy (Renderer::InstanceMaterial) or a property block.
//
// The draw state comes from properties too: "_SrcBlend" and "_DstBlend" (BlendFactor, One and Zero by default),
// "_ZWrite" (1 by default), "_Cull" (CullFace, Back by default), and "_Cutoff" (0.5) for the keyword "_ALPHATEST_ON".
class Material : public MaterialProperties {
public:
    // A shader by name (see Shader::Find); a missing one is reported and draws nothing.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    explicit Material(SharedShader shader);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    const SharedShader& GetShader() const { return shader; }
    void SetShader(SharedShader value) { shader = std::move(value); }

    // "_Color", white when unset.
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // Sorted.
    const std::vector<std::string>& Keywords() const { return keywords; }

    // Lower queues draw first; from 2500 on, things are blended and drawn farthest first. -1 takes the shader's own.
    int renderQueue = -1;
    int RenderQueue() const;
    bool IsTransparent() const { return RenderQueue() >= transparentQueue; }
    static constexpr int transparentQueue = 2500;

    // Free-form tags such as "RenderType"; empty when unset.
    std::string GetTag(std::string_view tag) const;
    void SetOverrideTag(std::string_view tag, std::string_view value);

private:
    SharedShader shader;
    std::vector<std::string> keywords;
    std::vector<std::pair<std::string, std::string>> tags;
};

using SharedMaterial = std::shared_ptr<Material>;

}  // namespace Pelmora
