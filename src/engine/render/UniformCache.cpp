/*
 * Sends a program the values for one draw and skips the ones it already holds. Apply merges the
 * material, the block over it and the defaults into one set, and Send compares each entry with the
 * record of what that program was last sent, then updates the record. Skipping is right only while
 * the program still holds the recorded values, so a uniform set here must not also be set
 * elsewhere.
 */
#include "engine/render/UniformCache.h"

#include "engine/render/Shader.h"

namespace Pelmora {
namespace {

using Value = MaterialProperties::Value;

// What a property reads as where no material sets it.
Value DefaultFor(std::string_view name, const Value& kind) {
    // Names are tested before types: "_Color" reads as white, while a colour of another name reads
    // as transparent black.
    if (name == "_Color" || name == "_MainColor" || name == "_AmbinetColor") return Colors::white;
    if (name == "_Cutoff") return 0.5f;
    if (name.ends_with("_ST")) return Vec4(1, 1, 0, 0);
    if (std::holds_alternative<Color>(kind)) return Color{0, 0, 0, 0};
    if (std::holds_alternative<Vec4>(kind)) return Vec4(0);
    if (std::holds_alternative<SharedTexture>(kind)) return SharedTexture();
    return 0.0f;
}

}  // namespace

void UniformCache::Send(ShaderProgram& program, const std::string& name, const Value& value, Values& sent, int& unit) {
    if (const auto* texture = std::get_if<SharedTexture>(&value)) {
        // Units are shared by every program, so textures are bound for each draw.
        if (*texture && program.Location(name) >= 0) program.SetTexture(name, **texture, unit++);
        return;
    }
    const auto known = sent.find(name);
    if (known != sent.end() && known->second == value) return;
    std::visit(
        [&](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (!std::is_same_v<T, SharedTexture>) program.Set(name, typed);
        },
        value);
    sent[name] = value;
}

void UniformCache::Apply(ShaderProgram& program, const MaterialProperties& material, const MaterialProperties* block,
                         int firstUnit) {
    auto [at, fresh] = programs.try_emplace(&program);
    Values& sent = at->second;
    if (fresh) {
        // A program met for the first time has no record, so the loop near the end of Apply could
        // not supply these defaults when its first material leaves them out.
        for (const char* name : {"_Color", "_MainColor", "_AmbinetColor", "_Cutoff", "_MainTex_ST"}) {
            const Value value = DefaultFor(name, 0.0f);
            int unused = 0;
            Send(program, name, value, sent, unused);
        }
    }
    Values wanted;
    for (const auto& [name, value] : material.Values()) wanted[name] = value;
    if (block) {
        for (const auto& [name, value] : block->Values()) wanted[name] = value;
    }
    // A value left by an earlier draw is put back: if one material set "_Cutoff" to 0.3 and this
    // one does not set it, 0.5 is wanted and sent.
    for (const auto& [name, value] : sent) {
        if (!wanted.contains(name)) wanted.emplace(name, DefaultFor(name, value));
    }
    int unit = firstUnit;
    for (const auto& [name, value] : wanted) Send(program, name, value, sent, unit);
}

}  // namespace Pelmora
