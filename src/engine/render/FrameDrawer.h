#pragma once

#include <functional>
#include <vector>

#include "engine/render/DeviceMeshes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/UniformCache.h"

namespace Pelmora {

class Camera;
class Light;
class Renderer;

// Draws what one camera sees: collects the renderers in view, sorts them, and draws the opaque ones front to back, the
// sky behind them and the blended ones back to front. It keeps what the device holds across frames.
class FrameDrawer {
public:
    FrameDrawer() = default;
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;
    ~FrameDrawer();

    void BeginFrame(const Environment& environment, const Light* sun);

    // Draws into the target that is bound, `width` by `height` pixels; `rebindTarget` binds it again after the shadow
    // pass has drawn elsewhere.
    void DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers, int width, int height,
                    const std::function<void()>& rebindTarget);

    Graphics::Statistics EndFrame();

private:
    struct View {
        Mat4 viewProjection;
        Vec3 position;
    };

    void SetFrameUniforms(ShaderProgram& program, const View& view);
    void Draw(const DrawItem& item, const View& view);
    void DrawSky(const View& view, const Mat4& inverseViewProjection);
    void ApplyDrawState(const Material& material);

    DeviceMeshes meshes;
    ShadowMap shadows;
    UniformCache uniforms;
    std::uint64_t generation = 0;
    unsigned emptyVertexArray = 0;
    SharedShader sky;

    Environment environment;
    Vec3 towardsSun{0, 1, 0};
    Vec3 sunColor{0};
    float shadowStrength = 0;

    // Programs that have this camera's uniforms already.
    std::vector<const ShaderProgram*> prepared;
    const ShaderProgram* current = nullptr;
    Graphics::Statistics statistics;
};

}  // namespace Pelmora
