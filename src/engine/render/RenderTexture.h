#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace Pelmora {

// A texture that cameras draw into, such as a car shown inside a card. It lives on the device only: its pixels exist
// once a frame has been drawn with a current graphics context. Shaders sample it like any other texture.
class RenderTexture : public Texture {
public:
    // `withDepth` gives it a depth buffer, which 3D scenes need.
    static std::shared_ptr<RenderTexture> Create(int width, int height, bool withDepth = true);
    ~RenderTexture() override;

    bool HasDepth() const { return withDepth; }

    // Makes it the target of drawing, at its full size. Needs a current context.
    void BindAsTarget();

protected:
    RenderTexture(int width, int height, bool withDepth);
    void Upload() override;

private:
    void Release();

    unsigned framebuffer = 0;
    unsigned depthBuffer = 0;
    int builtWidth = 0;
    int builtHeight = 0;
    bool withDepth;
};

using SharedRenderTexture = std::shared_ptr<RenderTexture>;

}  // namespace Pelmora
