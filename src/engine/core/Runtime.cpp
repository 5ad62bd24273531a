/*
 * Owns the systems and takes them through the phases of a frame. Find makes a system when it is
 * first asked for, and RunPhase hands a phase to the systems in the order they were made. RunFrame
 * asks the FrameClock how many fixed steps are due and repeats the step phases that often.
 * Exceptions from systems, posted actions and listeners end up in Guard, which counts them and
 * goes on. Other threads hand work over through Post, and it waits under a lock until the next
 * Input phase.
 */
#include "engine/core/Runtime.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/FrameClock.h"
#include "engine/core/WallClockHost.h"

namespace Pelmora {
namespace {

// Atomic, since worker threads look for the runtime to post to it.
std::atomic<Runtime*> current = nullptr;

// The phases that run once a frame before the fixed steps, then those that run after them.
constexpr FramePhase phasesBeforeSteps[] = {FramePhase::Input, FramePhase::Pointer, FramePhase::FirstFrame};
constexpr FramePhase stepPhases[] = {FramePhase::BeforeStep, FramePhase::PhysicsStep};
constexpr FramePhase phasesAfterSteps[] = {FramePhase::Poses,      FramePhase::Frame,       FramePhase::Routines,
                                           FramePhase::Tweens,     FramePhase::AfterFrame,  FramePhase::Effects,
                                           FramePhase::EndOfFrame, FramePhase::Destruction, FramePhase::Storage};

}  // namespace

struct Runtime::State {
    RuntimeOptions options;
    FramePhase phase = FramePhase::Input;

    // In the order they were made; they are shut down and destroyed in the reverse order.
    std::vector<std::unique_ptr<System>> systems;
    // Points into `systems`, which owns the objects, so an entry must go no later than its system
    // does.
    std::unordered_map<std::type_index, System*> byType;

    // Guards `posted` alone; the rest of the state belongs to the thread that runs the frames.
    std::mutex postedLock;
    std::vector<Action> posted;

    int faultCount = 0;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};

// `current` must be set before Get, because Get goes through Current, which throws while there is
// no runtime. When the check above it throws, the destructor does not run, so the first runtime
// stays current.
Runtime::Runtime(RuntimeOptions options) : state(std::make_unique<State>()) {
    if (current) throw std::logic_error("Only one runtime may exist at a time");
    state->options = std::move(options);
    current = this;
    WallClock::UseFrameTime(state->options.headless);
    Get<FrameClock>();
}

// Goes in three passes: quitting is raised, then the systems are shut down, then they are
// destroyed. `current` stays set until the end, so that facades still work from shutdown code and
// destructors.
Runtime::~Runtime() {
    Guard([this] { quitting.Raise(); });
    // Indexed, because a system may still make another while it shuts down; that one is destroyed unasked.
    for (std::size_t index = state->systems.size(); index-- > 0;) {
        Guard([&] { state->systems[index]->Shutdown(); });
    }
    while (!state->systems.empty()) {
        auto last = std::move(state->systems.back());
        // The system leaves the list and the map before its destructor runs, so that a lookup from
        // there cannot return the dying object. A system made at that moment joins the list, and
        // the loop destroys it as well.
        state->systems.pop_back();
        const System& system = *last;
        state->byType.erase(typeid(system));
        last.reset();
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    Runtime* const runtime = current;
    if (!runtime) throw std::logic_error("No runtime exists");
    return *runtime;
}

bool Runtime::Exists() {
    return current != nullptr;
}

const RuntimeOptions& Runtime::Options() const {
    return state->options;
}

// Nothing is stored until `make` returns, so a constructor may ask for other systems. Those land
// earlier in the list and therefore outlive the one that needed them.
System& Runtime::Find(const std::type_info& type, std::unique_ptr<System> (*make)()) {
    if (const auto found = state->byType.find(type); found != state->byType.end()) return *found->second;
    auto made = make();
    System& system = *made;
    state->byType.emplace(type, &system);
    state->systems.push_back(std::move(made));
    return system;
}

void Runtime::RunFrame(double realSeconds) {
    auto& clock = Get<FrameClock>();
    const int steps = clock.BeginFrame(realSeconds);
    if (state->options.headless) {
        // Takes the delta that the clock settled on, rounded to the nearest microsecond: a
        // sixtieth of a second adds 16667.
        WallClock::AddFrameTime(
            std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(clock.realDelta)));
    }

    for (const auto phase : phasesBeforeSteps) RunPhase(phase);
    // Makes Time::Delta give the fixed step. With two steps due, the order is BeforeStep,
    // PhysicsStep, BeforeStep, PhysicsStep; with none due, both are left out.
    clock.inStep = true;
    for (int step = 0; step < steps; ++step) {
        for (const auto phase : stepPhases) RunPhase(phase);
    }
    clock.inStep = false;
    for (const auto phase : phasesAfterSteps) RunPhase(phase);
}

void Runtime::RunPhase(FramePhase phase) {
    state->phase = phase;
    if (phase == FramePhase::Input) {
        std::vector<Action> actions;
        {
            const std::lock_guard guard(state->postedLock);
            // Swapped out so that the actions run without the lock. An action that posts would
            // otherwise lock the mutex a second time; as it is, what it posts waits for the next
            // frame.
            actions.swap(state->posted);
        }
        for (const auto& action : actions) Guard(action);
    }
    // Indexed, because a system may make another while it runs; the new one joins in at once.
    for (std::size_t index = 0; index < state->systems.size(); ++index) {
        // Guarded one by one, so that a system that throws does not keep the phase from those
        // after it.
        Guard([&] { state->systems[index]->Run(phase); });
    }
}

FramePhase Runtime::Phase() const {
    return state->phase;
}

void Runtime::Post(Action action) {
    const std::lock_guard guard(state->postedLock);
    state->posted.push_back(std::move(action));
}

void Runtime::ReportFault(const std::string& message) {
    ++state->faultCount;
    Console::Error(message);
}

int Runtime::FaultCount() const {
    return state->faultCount;
}

void Runtime::SetFocused(bool focused) {
    // The new value is stored before the event is raised, and being told the same value twice
    // raises nothing.
    if (std::exchange(state->focused, focused) != focused) Guard([&] { focusChanged.Raise(focused); });
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(state->paused, paused) != paused) Guard([&] { pauseChanged.Raise(paused); });
}

// Sets a flag and no more, so the frame in progress still runs to its end.
void Runtime::RequestQuit() {
    state->quitRequested = true;
}

bool Runtime::IsQuitRequested() const {
    return state->quitRequested;
}

}  // namespace Pelmora
