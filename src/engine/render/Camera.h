#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Pelmora {

enum class CameraClear {
    Sky,        // the environment's gradient sky
    Color,      // `background`
    DepthOnly,  // keeps what earlier cameras drew
    Nothing,
};

// Looks along its object's forward axis and draws what its culling mask lets through, into the frame or into a render
// texture. Screen points are in pixels of its target from the lower left; their z is the distance in front of the
// camera, in metres.
class Camera : public Component {
public:
    // The enabled camera on an object tagged "MainCamera", if there is one.
    static Camera* Main();

    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;

    // Shows `orthographicSize` metres above and below the middle, without perspective.
    bool orthographic = false;
    float orthographicSize = 5;

    CameraClear clear = CameraClear::Sky;
    Color background = Color::FromHex(0x30404F);
    LayerMask cullingMask = LayerMask::All().Without(Layer::UI);

    // Cameras draw in order of depth, lowest first.
    float depth = 0;

    // The part of the target drawn into, as fractions of its size from the lower left.
    Rect viewport{{0, 0}, {1, 1}};

    // Null draws into the frame.
    SharedRenderTexture targetTexture;

    // Left out of the world's cameras, to be drawn by an overlay pass in among what it draws, such as 3D coins that fly
    // over the interface (see Graphics::DrawCamera).
    bool drawnByOverlay = false;

    // The size in pixels of what it draws into: its viewport of the target texture, or else of the display.
    Vec2 PixelSize() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    // Reads fieldOfView, nearClip, farClip, orthographic, orthographicSize, clear ("Sky", "Color", "DepthOnly",
    // "Nothing"), background, cullingMask, depth and drawnByOverlay.
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // From the lower left of the viewport, in pixels.
    Vec2 ViewportOrigin() const;
};

}  // namespace Pelmora
