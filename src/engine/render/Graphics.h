#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/render/Environment.h"

namespace Pelmora {

class Camera;
class Light;
class Renderer;
class SceneObject;

// The size of what a frame is drawn into, in pixels.
struct FrameSize {
    int width = 0;
    int height = 0;
};

// Draws the world through its cameras when the host asks for a frame, on whatever graphics context is current. The
// simulation never draws: components only hold what is to be drawn.
class Graphics : public System {
public:
    using OverlayDrawer = std::function<void(const FrameSize&)>;

    static Graphics& Instance() { return Runtime::Get<Graphics>(); }

    Graphics();
    ~Graphics() override;

    Environment environment;

    // Draws every enabled camera into its target (those with a render texture first, so that the frame can show what
    // they drew; then lowest depth first), and then the overlay passes, into the framebuffer that is bound. Needs a
    // current context.
    void DrawFrame(int width, int height);

    // Draws a frame offscreen, multisampled, and writes it as a PNG. False, with a console line, when that fails.
    bool Screenshot(const std::string& path, int width, int height);

    // Draws a frame offscreen and gives its pixels: rows from the top, four bytes each.
    std::vector<std::uint8_t> Capture(int width, int height);

    // Something drawn after the world's cameras, such as the interface's canvases, lowest order first. The drawer finds
    // the frame's viewport set, depth testing off and blending off, and may change them. The pass ends with `owner`.
    void AddOverlayPass(const Tracked& owner, int order, OverlayDrawer drawer);
    void RemoveOverlayPasses(const Tracked& owner);

    // Draws one camera into the framebuffer that is bound, now; meant for overlay passes and cameras drawnByOverlay.
    // The pass's state (viewport, depth testing, blending) is changed.
    void DrawCamera(const Camera& camera, const FrameSize& size);

    // Samples a window frame by this many (1 for none), read when the first frame is drawn on a context. 0, the
    // default, means 4 on a GPU and none on a software renderer; screenshots are always multisampled.
    int windowSamples = 0;

    // Merges the static mesh renderers below `root` that share a material into few larger meshes, cut into cells so
    // that culling still works, and turns the originals off. For scenery that never moves.
    void CombineStatic(SceneObject& root);

    // The triangles and draw calls of the last frame, for measuring.
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };
    Statistics LastFrame() const;

    // Kept by the components themselves while they are enabled.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    const std::vector<Camera*>& Cameras() const;

private:
    struct State;

    void DrawFrameInto(unsigned frame, int width, int height, bool intoWindowTarget = false);

    std::unique_ptr<State> state;
};

}  // namespace Pelmora
