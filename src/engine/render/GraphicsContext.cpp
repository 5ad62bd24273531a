/*
 * Checks that a context speaks OpenGL ES 3 or later, numbers it, and can make one without a window
 * through EGL. The generation is shared by the whole process: ContextMade sets it and ContextLost
 * zeroes it, and holders of device objects compare it with the number they stored.
 * OffscreenContext makes both calls itself, while a host with its own window has to make them.
 */
#include "engine/render/GraphicsContext.h"

#include <cstring>
#include <string_view>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/GL.h"

namespace Pelmora {
namespace {

std::uint64_t generation = 0;
// Never goes back, so no number is used twice: the first context gets 1, its loss sets
// `generation` to 0, and the next context gets 2.
std::uint64_t lastGeneration = 0;

}  // namespace

namespace GraphicsDevice {

void ContextMade() {
    // Null when no context is current, which becomes the empty text and the first of the two
    // messages below.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // "OpenGL ES 3.2 Mesa 22.3.6", or any later version.
    const std::string_view text = version ? version : "";
    constexpr std::string_view prefix = "OpenGL ES ";
    const bool isEs = text.starts_with(prefix) && text.size() > prefix.size();
    // Looks at the one character after the prefix: "OpenGL ES 2.0" fails on '2', and a desktop
    // version such as "4.6.0" already lacks the prefix. A throw leaves the generation as it was.
    if (!isEs || text[prefix.size()] < '3' || text[prefix.size()] > '9') {
        throw GraphicsError(text.empty()
                                ? std::string("The graphics context does not answer; the game needs OpenGL ES 3")
                                : "The graphics context offers " + std::string(text) + "; the game needs OpenGL ES 3");
    }
    generation = ++lastGeneration;
}

void ContextLost() {
    generation = 0;
}

std::uint64_t Generation() {
    return generation;
}

bool IsSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    const std::string_view name = renderer;
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos ||
           name.find("Software") != std::string_view::npos;
}

}  // namespace GraphicsDevice

std::unique_ptr<OffscreenContext> OffscreenContext::Create() {
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Without a display this asks for the client extensions, and gives null where EGL cannot list
    // them.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!getPlatformDisplay || !extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        throw GraphicsError("Cannot draw without a window: EGL offers no surfaceless platform");
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        throw GraphicsError("Cannot draw without a window: the surfaceless EGL display does not start");
    }

    // Held from here on, so that a throw further down runs the destructor and releases the context
    // once it is stored in `made`.
    std::unique_ptr<OffscreenContext> made(new OffscreenContext());
    made->display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) throw GraphicsError("Cannot draw without a window: EGL lacks OpenGL ES");

    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked too.
    // Without a match the context is requested with no config at all.
    const bool haveConfig = eglChooseConfig(display, configAttributes, &config, 1, &configCount) && configCount > 0;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context =
        eglCreateContext(display, haveConfig ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) throw GraphicsError("Cannot draw without a window: no OpenGL ES 3 context");
    made->context = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw GraphicsError("Cannot draw without a window: the OpenGL ES 3 context cannot be made current");
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    made->renderer = renderer ? renderer : "unknown";
    GraphicsDevice::ContextMade();
    // Set only once ContextMade has accepted the context. If that throws, the destructor still
    // destroys the context but does not call ContextLost, so the generation is not touched.
    made->current = true;
    return made;
}

OffscreenContext::~OffscreenContext() {
    if (context) {
        if (current) GraphicsDevice::ContextLost();
        // A context that is still current would only be marked for deletion, so it is released
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }
    // The display stays initialised for the next context: terminating it unloads the driver, which leaves memory
    // behind that nothing can free.
}

}  // namespace Pelmora
