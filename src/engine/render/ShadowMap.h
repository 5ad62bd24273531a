#pragma once

#include <vector>

#include "engine/render/DeviceMeshes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace Pelmora {

// Shadows of the few things that cast them (the cars), drawn from the sun into a depth texture that fits tightly
// around them. Receivers look it up only inside that box, so the cost follows the casters and not the scenery.
class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Draws the casters as the sun sees them; with none, nothing is in shadow. Leaves the framebuffer unbound.
    void Render(const std::vector<const DrawItem*>& casters, Vec3 towardsSun, DeviceMeshes& meshes);

    // Gives a program the matrix and the texture, on `unit`.
    void Apply(ShaderProgram& program, int unit, float strength) const;

    // Casters farther than this from the camera cast nothing, which keeps the shadows sharp near it; in metres.
    static constexpr float reach = 60;

private:
    void Prepare();

    static constexpr int size = 2048;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    std::uint64_t generation = 0;
    Mat4 shadowMatrix{0};
    SharedShader caster;
};

}  // namespace Pelmora
