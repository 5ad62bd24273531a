#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Event.h"

namespace Pelmora {

// The steps of a frame, in order. The physics phases repeat once for each fixed step that is due.
enum class FramePhase {
    Input,        // device events are latched, posted actions run, scene loads complete
    Pointer,      // the interface turns touches into clicks and drags
    FirstFrame,   // Component::OnFirstFrame
    BeforeStep,   // Component::OnPhysicsStep
    PhysicsStep,  // bodies move and report their contacts
    Poses,        // poses are interpolated for display
    Frame,        // Component::OnFrame
    Routines,     // routines and delayed calls resume
    Tweens,
    AfterFrame,  // Component::OnAfterFrame
    Effects,     // particles, sound and layout follow the final poses
    EndOfFrame,  // routines that wait for the end of the frame resume
    Destruction,
    Storage,  // changed settings are written
};

// A part of the engine that has state. The runtime makes one of each kind on first use and owns it.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Run(FramePhase) {}

    // Called on every system before any is destroyed: the last moment at which it may use another.
    virtual void Shutdown() {}
};

struct RuntimeOptions {
    std::string dataFolder;
    std::uint64_t seed = 1;
    bool developer = false;

    // Without a window there is no sound either, and the wall clock moves with the frames instead of by itself.
    bool headless = true;
};

// The running engine. Its facades (Time, Scenes, Input and so on) work on the one runtime that exists, from the thread
// that made it.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    template <class T>
    static T& Get() {
        return static_cast<T&>(
            Current().Find(typeid(T), []() -> std::unique_ptr<System> { return std::make_unique<T>(); }));
    }

    const RuntimeOptions& Options() const;

    // Advances the game by `realSeconds`. Draws nothing.
    void RunFrame(double realSeconds);
    FramePhase Phase() const;

    // Runs `action` at the start of the next frame. Any thread may post.
    void Post(Action action);

    // Runs game code; an exception from it is logged and counted instead of ending the frame.
    template <class Callable>
    void Guard(Callable&& callable) {
        try {
            callable();
        } catch (const std::exception& fault) {
            ReportFault(fault.what());
        }
    }
    void ReportFault(const std::string& message);
    int FaultCount() const;

    // Told by the host.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    // Asks the host to end the game after this frame.
    void RequestQuit();
    bool IsQuitRequested() const;

    Event<bool> focusChanged;
    Event<bool> pauseChanged;

    // Raised when the runtime is about to be destroyed, while everything still stands.
    Event<> quitting;

private:
    struct State;

    System& Find(const std::type_info& type, std::unique_ptr<System> (*make)());
    void RunPhase(FramePhase phase);

    std::unique_ptr<State> state;
};

}  // namespace Pelmora
