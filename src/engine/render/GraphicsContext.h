#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// The graphics context that drawing uses. The host makes one for its window; pictures without a window use an
// offscreen one. Everything the engine keeps on the device (textures, meshes, programs) belongs to one context and is
// made again, from the copies in memory, on the next.
namespace Pelmora {

// No OpenGL ES 3 context could be made, or it lacks what drawing needs. The text is one line for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace GraphicsDevice {

// Told by the host after it has made its own context current, and before it destroys it. ContextMade throws
// GraphicsError when the context is not OpenGL ES 3 or later.
void ContextMade();
void ContextLost();

// Moves on with every context, so that objects can tell that their device copies are gone. 0 while there is none.
std::uint64_t Generation();

// A renderer without a GPU behind it, which multisampling would slow down too much. Needs a current context.
bool IsSoftware();

}  // namespace GraphicsDevice

// An OpenGL ES 3 context without a window or display (surfaceless EGL), current on the thread that made it. Drawing
// goes into framebuffer objects: see Graphics::Screenshot.
class OffscreenContext {
public:
    // Throws GraphicsError when none can be made.
    static std::unique_ptr<OffscreenContext> Create();

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    // The renderer's own name, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& Renderer() const { return renderer; }

private:
    OffscreenContext() = default;

    void* display = nullptr;
    void* context = nullptr;
    bool current = false;
    std::string renderer;
};

}  // namespace Pelmora
