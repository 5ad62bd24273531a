#pragma once

#include <memory>
#include <vector>

#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Pelmora {

// A running engine with an offscreen context, and small scenes to draw and read back.
class RenderTest : public EngineTest {
protected:
    static constexpr int width = 160;
    static constexpr int height = 120;

    RenderTest() : context(OffscreenContext::Create()) { Display::SetSize(width, height); }

    struct Pixel {
        int r, g, b;
        int Brightness() const { return r + g + b; }
    };

    // Draws a frame and gives the pixel at (x, y), counted from the upper left.
    Pixel At(int x, int y) {
        if (frame.empty()) frame = Graphics::Instance().Capture(width, height);
        const std::size_t at = (std::size_t(y) * width + x) * 4;
        return {frame.at(at), frame.at(at + 1), frame.at(at + 2)};
    }
    void Redraw() { frame.clear(); }

    static SharedMesh Box(Vec3 size, Color color = Colors::white);
    static SharedMesh Plane(float side, Color color = Colors::white);

    SceneObject& AddCamera(Vec3 position, Vec3 euler);
    SceneObject& AddSun(Vec3 euler, float shadowStrength = 0.6f);
    MeshRenderer& AddMesh(SharedMesh mesh, Vec3 position, SharedMaterial material = nullptr);

    std::unique_ptr<OffscreenContext> context;
    std::vector<std::uint8_t> frame;
};

}  // namespace Pelmora
