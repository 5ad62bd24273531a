#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Event.h"

// Routines are coroutines that the engine resumes on the main thread:
//
//     Routine Intro::Init() {
//         co_await Wait::RealSeconds(1.5f);
//         const int answer = co_await AnotherTask();
//     }
//     StartRoutine(Init());
//
// A coroutine outlives its caller: take its parameters by value, and do not make one from a capturing lambda. GCC 12
// destroys the temporaries of an awaited expression twice, so a condition that owns something (a lambda holding a
// shared_ptr, say) is built in a local and the local awaited:
//
//     auto arrived = Wait::Until([state] { return state->done; });
//     co_await arrived;
namespace Pelmora {

struct RunningRoutine;

// What a routine can await. Each gives up at least the rest of this turn.
class Wait {
public:
    static Wait NextFrame();
    static Wait EndOfFrame();
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);

    // Asks `condition` now and then once a frame; this one does not wait if it already holds.
    static Wait Until(std::function<bool()> condition);

    bool await_ready() const { return mayPassAtOnce && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Suspend(*waiting.promise().routine, waiting);
    }
    void await_resume() const {}

private:
    explicit Wait(std::function<bool()> condition) : condition(std::move(condition)) {}
    void Suspend(RunningRoutine& routine, std::coroutine_handle<> waiting);

    std::function<bool()> condition;
    bool mayPassAtOnce = false;
    bool atEndOfFrame = false;
};

namespace RoutineDetail {

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* routine = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Result {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace RoutineDetail

// A coroutine with a result. It runs once it is started or awaited; an exception in it reaches whoever awaits it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : RoutineDetail::PromiseBase, RoutineDetail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame.promise().routine = caller.promise().routine;
        frame.promise().caller = caller;
        return frame;
    }
    T await_resume() {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        return frame.promise().Take();
    }

private:
    friend struct RunningRoutine;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = Task<>;

// Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;

    // A routine may stop itself; it then ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

// A routine or a delayed call ends with its owner, and goes on while the owner is merely inactive. Without an owner it
// lasts as long as the runtime.
namespace Routines {

// Runs the routine up to its first wait.
RoutineHandle Start(const Tracked* owner, Routine routine);

// Never in the frame of the call.
RoutineHandle CallAfter(const Tracked* owner, float seconds, Action action);
RoutineHandle CallAfterRealtime(const Tracked* owner, float seconds, Action action);

void StopAll(const Tracked* owner);

}  // namespace Routines

}  // namespace Pelmora
