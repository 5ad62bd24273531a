/*
 * Opens an SDL window with an OpenGL ES context and runs the game in it. Open builds the Window
 * step by step and gives up with a message at the first step that fails. Run then repeats one
 * cycle: take the waiting events, run a frame, draw it, show it and sleep for what is left of its
 * time. HandleEvents passes input on to InputFeed, where it waits for the frame that follows, and
 * tells the runtime about focus and pauses.
 */
#include "engine/host/WindowHost.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/core/Console.h"
#include "engine/core/Display.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsContext.h"

namespace Pelmora {

namespace {

// A frame that took longer than this, such as one spent in a debugger, counts as this long.
constexpr double longestFrame = 0.25;  // s

// Counts from an arbitrary moment, so only differences between two readings mean anything. Unlike
// the date, it does not jump when the system clock is set.
double SecondsNow() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// Several codes may share one key, as both Enter keys do. A code that is not listed gives nothing,
// and HandleEvents drops it.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_a: return Key::A;
        case SDLK_b: return Key::B;
        case SDLK_m: return Key::M;
        case SDLK_n: return Key::N;
        default: return std::nullopt;
    }
}

}  // namespace

// Owns what SDL has given out. The pointers stay null until their step in Open succeeds, so a
// half-built Window can be destroyed as well.
struct WindowHost::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // What SDL was last told, so that FollowTextInput can spot a change.
    bool textInput = false;

    // The game knows one finger: the first that touches, until it lifts.
    std::optional<SDL_FingerID> finger;

    // The order matters: the graphics device hears of the loss while the context still exists, the
    // context goes before its window, and SDL is shut down last.
    ~Window() {
        if (context) {
            GraphicsDevice::ContextLost();
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Window points to screen points: drawable pixels from the lower left.
    Vec2 ToScreen(int x, int y) const {
        int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
        SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
        SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
        // The two sizes differ on high-density displays. For a window of 540x960 points with
        // 1080x1920 pixels the scale is 2, and a click at (100, 200) becomes (200, 1520), as y is
        // turned to count upwards. A width of zero gives a scale of 1 instead of a division by
        // zero.
        const float scale = pointsWide > 0 ? float(pixelsWide) / float(pointsWide) : 1.0f;
        return {float(x) * scale, float(pixelsHigh) - float(y) * scale};
    }

    // A finger's place, given as fractions of the window, to screen points.
    Vec2 FingerToScreen(float x, float y) const {
        int pixelsWide = 0, pixelsHigh = 0;
        SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
        // On 1080x1920 pixels, a touch at (0.25, 0.1) becomes (270, 1728).
        return {x * float(pixelsWide), (1 - y) * float(pixelsHigh)};
    }

    void TellDisplaySize() const {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        Display::SetSize(width, height);
    }
};

std::unique_ptr<WindowHost> WindowHost::Open(const LaunchOptions& options, std::string& error) {
    // SDL can make mouse events out of touches and touches out of mouse events. Both are turned
    // off, or one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = Format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    // Made only once SDL_Init has succeeded, since its destructor calls SDL_Quit. From here on, an
    // early return cleans up by destroying it.
    auto window = std::make_unique<Window>();
    // The attributes have to be set before the window is created, because they take part in
    // choosing its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window->window =
        SDL_CreateWindow("Pelmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window) {
        error = Format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    window->context = SDL_GL_CreateContext(window->window);
    if (!window->context) {
        error = Format("this display offers no OpenGL ES 3: {}", SDL_GetError());
        return nullptr;
    }
    // SDL has made the new context current on this thread, so the graphics device can use it at
    // once.
    try {
        GraphicsDevice::ContextMade();
    } catch (const GraphicsError& problem) {
        error = problem.what();
        return nullptr;
    }
    // Without vertical sync the frames are paced by sleeping.
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on. Turning it off makes it agree with `textInput`, as
    // FollowTextInput acts only on a change.
    SDL_StopTextInput();
    // Gives the game a size before its first frame, without waiting for a resize event.
    window->TellDisplaySize();
    // The constructor is private, which keeps make_unique from calling it.
    return std::unique_ptr<WindowHost>(new WindowHost(std::move(window)));
}

WindowHost::WindowHost(std::unique_ptr<Window> window) : window(std::move(window)) {}

// Defined here, where Window is complete, because the unique_ptr must be able to delete it.
WindowHost::~WindowHost() = default;

void WindowHost::Run(Runtime& runtime) {
    double last = SecondsNow();
    while (!runtime.IsQuitRequested()) {
        const double start = SecondsNow();
        if (!HandleEvents(runtime)) break;
        // Acts on what the previous frame left behind, such as a text field that took the focus.
        FollowTextInput();
        // The time runs from the start of one cycle to the start of the next, so it includes
        // drawing and sleeping. After a stop of 2 s the game moves on by 0.25 s, and the rest is
        // dropped, because `last` becomes `start` either way.
        runtime.RunFrame(std::min(start - last, longestFrame));
        last = start;

        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window->window, &width, &height);
        Graphics::Instance().DrawFrame(width, height);
        SDL_GL_SwapWindow(window->window);
        // Comes after the swap, which may itself have waited for the display, so that only the
        // remaining time is slept.
        PaceFrame(start);
    }
}

// Empties the event queue before the frame runs. False means that the window is to close; events
// still queued behind that one are left unread.
bool WindowHost::HandleEvents(Runtime& runtime) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    InputFeed::PointerDown(window->ToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    InputFeed::PointerUp(window->ToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: InputFeed::PointerMove(window->ToScreen(event.motion.x, event.motion.y)); break;
            case SDL_FINGERDOWN:
                // A second finger is ignored while the first is down, and its moves and its lift
                // are too, since their id does not match.
                if (!window->finger) {
                    window->finger = event.tfinger.fingerId;
                    InputFeed::PointerDown(window->FingerToScreen(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                // An empty optional equals no id, so a motion without a tracked finger is dropped.
                if (window->finger == event.tfinger.fingerId) {
                    InputFeed::PointerMove(window->FingerToScreen(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERUP:
                if (window->finger == event.tfinger.fingerId) {
                    window->finger.reset();
                    InputFeed::PointerUp(window->FingerToScreen(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_MOUSEWHEEL: InputFeed::Wheel(event.wheel.preciseY); break;
            case SDL_KEYDOWN:
                // SDL also sends this event when a held key repeats, and those count as presses as
                // well, so holding Backspace goes on deleting.
                if (const auto key = KeyOf(event.key.keysym.sym)) InputFeed::KeyDown(*key);
                break;
            case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: window->TellDisplaySize(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        runtime.SetFocused(true);
                        runtime.SetPaused(false);
                        break;
                    // Minimising may report both a lost focus and a minimised window. The runtime
                    // ignores the second pause, so listeners hear of it once.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        runtime.SetFocused(false);
                        runtime.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED: runtime.SetPaused(true); break;
                    case SDL_WINDOWEVENT_RESTORED: runtime.SetPaused(false); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return true;
}

void WindowHost::FollowTextInput() {
    const bool wanted = Input::IsTextInputActive();
    if (wanted == window->textInput) return;
    window->textInput = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void WindowHost::PaceFrame(double frameStart) {
    const int target = Time::TargetFrameRate();
    if (target <= 0) return;
    // At a target of 50 a frame has 20 ms; one that took 12 ms sleeps for 8. A frame that ran over
    // does not sleep, and the next one is not shortened to make up for it.
    const double remaining = 1.0 / target - (SecondsNow() - frameStart);
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

}  // namespace Pelmora
