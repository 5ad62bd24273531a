/*
 * Draws a frame from registered cameras, renderers and lights, then runs the overlay passes on
 * top. DrawFrame chooses where the frame goes: straight into the bound framebuffer, or through a
 * multisampled target that is then resolved into the window. DrawFrameInto does the drawing for
 * both paths. Capture binds a target of its own and calls DrawFrame, and Screenshot writes what
 * Capture returns. The registered components, the overlay list and the one FrameDrawer live in
 * State and carry over from frame to frame.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace Pelmora {
namespace {

// Samples of a multisampled frame, on a GPU and in screenshots.
constexpr int multisamples = 4;

// One registered overlay drawer. `life` tells whether the owner still exists, while `owner` is
// only compared by address, so it may dangle harmlessly until the expired pass is erased.
struct OverlayPass {
    std::weak_ptr<const void> life;
    const Tracked* owner;
    int order;
    int sequence;
    Graphics::OverlayDrawer drawer;
};

// Removes the first entry with the item's address and keeps the order of the rest, which decides
// ties between cameras of equal depth. An item that is not listed changes nothing.
template <class T>
void Erase(std::vector<T*>& list, T& item) {
    const auto at = std::find(list.begin(), list.end(), &item);
    if (at != list.end()) list.erase(at);
}

// A framebuffer of its own size with a colour and a depth buffer, perhaps multisampled, for frames drawn offscreen.
class OffscreenTarget {
public:
    // Leaves the new framebuffer bound. A sample count of 0 gives plain single-sampled storage,
    // which Read uses for its resolved copy.
    OffscreenTarget(int width, int height, int samples) : width(width), height(height) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(2, buffers);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget() {
        // Names from a lost context mean nothing in the next one, where the same numbers may
        // belong to other objects, so they must not be deleted there.
        if (generation != GraphicsDevice::Generation()) return;  // it went with its context
        glDeleteRenderbuffers(2, buffers);
        glDeleteFramebuffers(1, &framebuffer);
    }

    // Binds the framebuffer as a side effect, since the status is asked of the bound one.
    bool IsComplete() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    bool Fits(int w, int h) const { return w == width && h == height; }

    // Resolves into another framebuffer of the same size.
    void BlitTo(GLuint target) const {
        // A multisampled source can only be resolved between rectangles of equal size, hence the
        // same corners twice. Afterwards `target` is bound for both reading and drawing, and Read
        // relies on that for its glReadPixels.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    }

    // Rows from the top, four bytes a pixel, resolved into one sample.
    std::vector<std::uint8_t> Read() const {
        // glReadPixels cannot read a multisampled framebuffer in OpenGL ES 3, so the samples are
        // resolved into a temporary target first.
        OffscreenTarget resolved(width, height, 0);
        BlitTo(resolved.framebuffer);
        std::vector<std::uint8_t> bottomUp(std::size_t(width) * height * 4);
        // Keeps the rows tightly packed whatever alignment was set before: with 8, a row of odd
        // width would be padded and overrun the buffer.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        std::vector<std::uint8_t> pixels(bottomUp.size());
        const std::size_t row = std::size_t(width) * 4;
        for (int y = 0; y < height; ++y) {
            // OpenGL's first row is the bottom one. With a height of 3, output row 0 comes from
            // row 2, row 1 from row 1 and row 2 from row 0.
            std::memcpy(pixels.data() + std::size_t(y) * row, bottomUp.data() + std::size_t(height - 1 - y) * row, row);
        }
        return pixels;
    }

private:
    int width;
    int height;
    unsigned framebuffer = 0;
    unsigned buffers[2] = {0, 0};
    std::uint64_t generation = GraphicsDevice::Generation();
};

}  // namespace

// The component lists hold plain pointers and own nothing, so a component must be removed before
// it is destroyed.
struct Graphics::State {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    std::vector<OverlayPass> overlays;
    int overlaySequence = 0;
    FrameDrawer drawer;
    Statistics lastFrame;

    // Where a multisampled window frame is drawn before it is resolved into the window.
    std::unique_ptr<OffscreenTarget> windowTarget;
    // The context generation that `windowTarget` and `windowTargetSamples` were chosen for. Both
    // generations are 0 before the first context, which leaves the sample count at 0 and so
    // selects direct drawing.
    std::uint64_t windowGeneration = 0;
    int windowTargetSamples = 0;
};

Graphics::Graphics() : state(std::make_unique<State>()) {}
// Defined here because destroying the unique_ptr needs the complete State, which the header only
// declares.
Graphics::~Graphics() = default;

void Graphics::Add(Camera& camera) {
    state->cameras.push_back(&camera);
}
void Graphics::Remove(Camera& camera) {
    Erase(state->cameras, camera);
}
void Graphics::Add(Renderer& renderer) {
    state->renderers.push_back(&renderer);
}
void Graphics::Remove(Renderer& renderer) {
    Erase(state->renderers, renderer);
}
void Graphics::Add(Light& light) {
    state->lights.push_back(&light);
}
void Graphics::Remove(Light& light) {
    Erase(state->lights, light);
}
// Refers to the live list in order of registration, so adding or removing a camera while iterating
// over it invalidates the iterators.
const std::vector<Camera*>& Graphics::Cameras() const {
    return state->cameras;
}
Graphics::Statistics Graphics::LastFrame() const {
    return state->lastFrame;
}

void Graphics::AddOverlayPass(const Tracked& owner, int order, OverlayDrawer drawer) {
    state->overlays.push_back({owner.Lifetime(), &owner, order, state->overlaySequence++, std::move(drawer)});
    // The list is already sorted and the new pass stands last, so a stable sort puts it behind
    // earlier passes of the same order.
    std::stable_sort(state->overlays.begin(), state->overlays.end(),
                     [](const OverlayPass& a, const OverlayPass& b) { return a.order < b.order; });
}

void Graphics::RemoveOverlayPasses(const Tracked& owner) {
    std::erase_if(state->overlays, [&owner](const OverlayPass& pass) { return pass.owner == &owner; });
}

// Framebuffer 0 is the window. Any other binding, such as the one Capture makes, is drawn into
// directly.
void Graphics::DrawFrame(int width, int height) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (bound != 0 || width <= 0 || height <= 0) {
        DrawFrameInto(GLuint(bound), width, height);
        return;
    }
    // A window: multisampled through a framebuffer of our own, unless the renderer is too slow for it.
    if (state->windowGeneration != GraphicsDevice::Generation()) {
        // Dropped before a new one is made. Its generation no longer matches, so its destructor
        // leaves the new context's objects alone.
        state->windowTarget.reset();
        state->windowGeneration = GraphicsDevice::Generation();
        state->windowTargetSamples = windowSamples > 0              ? windowSamples
                                     : GraphicsDevice::IsSoftware() ? 1
                                                                    : multisamples;
    }
    if (state->windowTargetSamples <= 1) {
        DrawFrameInto(0, width, height);
        return;
    }
    // Made again whenever the window's size changes, because BlitTo needs both sides to be equally
    // large.
    if (!state->windowTarget || !state->windowTarget->Fits(width, height)) {
        state->windowTarget = std::make_unique<OffscreenTarget>(width, height, state->windowTargetSamples);
    }
    state->windowTarget->Bind();
    DrawFrameInto(0, width, height, true);
    state->windowTarget->BlitTo(0);
}

void Graphics::DrawFrameInto(unsigned frame, int width, int height, bool intoWindowTarget) {
    // Cameras without a texture draw into the frame, which is the window's own target when it has one.
    GLint bound = GLint(frame);
    // The caller has bound the window target, so its framebuffer name is read back here and
    // replaces the 0 passed in.
    if (intoWindowTarget) glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    frame = GLuint(bound);

    // The brightest sun lights the world.
    const Light* sun = nullptr;
    // Below zero, so that a running light of brightness 0 can still be chosen. Intensity 2 with
    // colour (1, 1, 1) gives 6 and beats intensity 3 with (1, 0.5, 0), which gives 4.5. On a tie
    // the light registered first stays, and without a running light `sun` is null.
    float brightest = -1;
    for (const Light* light : state->lights) {
        const float brightness = light->intensity * (light->color.r + light->color.g + light->color.b);
        if (light->IsRunning() && brightness > brightest) {
            sun = light;
            brightest = brightness;
        }
    }

    // Sorting a copy leaves the registration order intact, and the stable sort falls back on it
    // for cameras of equal depth.
    std::vector<Camera*> cameras = state->cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // Those that draw into textures go first, so that the frame may show what they drew.
        if (bool(a->targetTexture) != bool(b->targetTexture)) return bool(a->targetTexture);
        return a->depth < b->depth;
    });
    FrameDrawer& drawer = state->drawer;
    drawer.BeginFrame(environment, sun);
    bool frameDrawn = false;
    for (Camera* camera : cameras) {
        if (!camera->IsRunning() || camera->drawnByOverlay) continue;
        if (camera->targetTexture) {
            camera->targetTexture->BindAsTarget();
            drawer.DrawCamera(*camera, state->renderers, camera->targetTexture->Width(),
                              camera->targetTexture->Height(), [&camera] { camera->targetTexture->BindAsTarget(); });
        } else {
            const auto bindFrame = [frame] { glBindFramebuffer(GL_FRAMEBUFFER, GLuint(frame)); };
            bindFrame();
            drawer.DrawCamera(*camera, state->renderers, width, height, bindFrame);
            frameDrawn = true;
        }
    }

    // If only cameras with textures were drawn, the last texture is still bound here.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(frame));
    if (!frameDrawn) {
        // Without a camera the frame would show whatever the last one left.
        glViewport(0, 0, width, height);
        // glClear obeys the scissor rectangle and the depth mask, so either could leave part of
        // the old frame in place.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    std::erase_if(state->overlays, [](const OverlayPass& pass) { return pass.life.expired(); });
    const auto passes = state->overlays;  // a drawer may add or remove passes
    for (const OverlayPass& pass : passes) {
        // Checked again because an earlier drawer in this loop may have ended this pass's owner.
        if (pass.life.expired()) continue;
        // Set anew for each pass, since the drawer before it may have changed any of this.
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        const FrameSize size{width, height};
        if (Runtime::Exists()) {
            Runtime::Current().Guard([&] { pass.drawer(size); });
        } else {
            pass.drawer(size);
        }
    }
    // Index buffer bindings are stored in the bound vertex array, so later code must not find one
    // of ours still bound.
    glBindVertexArray(0);
    // Comes after the overlays because they may draw cameras through this same drawer.
    state->lastFrame = drawer.EndFrame();
}

// Uses the environment and sun handed to the last BeginFrame. The camera's own targetTexture is
// not consulted: the current binding is noted, so that it can be restored after the shadow pass.
void Graphics::DrawCamera(const Camera& camera, const FrameSize& size) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    state->drawer.DrawCamera(camera, state->renderers, size.width, size.height,
                             [bound] { glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound)); });
}

// An empty result means failure. Framebuffer 0 is bound after a successful capture, whatever was
// bound before.
std::vector<std::uint8_t> Graphics::Capture(int width, int height) {
    if (GraphicsDevice::Generation() == 0 || width <= 0 || height <= 0) {
        Console::Error("Cannot draw a picture without a graphics context");
        return {};
    }
    OffscreenTarget target(width, height, multisamples);
    if (!target.IsComplete()) {
        Console::Error(Format("Cannot draw a picture of {}x{}", width, height));
        return {};
    }
    target.Bind();
    DrawFrame(width, height);
    auto pixels = target.Read();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

bool Graphics::Screenshot(const std::string& path, int width, int height) {
    auto pixels = Capture(width, height);
    if (pixels.empty()) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    // The surface refers to the pixels in `pixels` rather than copying them, so this change
    // reaches the PNG, and the vector must outlive the surface.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;  // a frame is opaque
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) Console::Error(Format("Cannot write the picture {}: {}", path, IMG_GetError()));
    // Accepts null, so a surface that could not be made needs no case of its own.
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace Pelmora
