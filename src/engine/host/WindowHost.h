#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/LaunchOptions.h"

namespace Pelmora {

class Runtime;

// The game in a desktop window: one OpenGL ES 3 context, the mouse as the finger, Escape as the back key, and frames
// paced to the target frame rate. Losing focus or being minimised pauses the game.
class WindowHost {
public:
    // Gives nothing, and the reason in `error`, when no window with OpenGL ES 3 can be opened.
    static std::unique_ptr<WindowHost> Open(const LaunchOptions& options, std::string& error);

    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
    ~WindowHost();

    // Runs frames until the window is closed or the game asks to quit.
    void Run(Runtime& runtime);

private:
    struct Window;
    explicit WindowHost(std::unique_ptr<Window> window);

    bool HandleEvents(Runtime& runtime);
    void FollowTextInput();
    void PaceFrame(double frameStart);

    std::unique_ptr<Window> window;
};

}  // namespace Pelmora
