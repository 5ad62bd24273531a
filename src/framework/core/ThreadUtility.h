#pragma once

#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

namespace Ambrel::Utility {

// Thrown inside a worker's target to end it as aborted.
class ThreadAborted : public std::runtime_error {
public:
    ThreadAborted() : std::runtime_error("Thread aborted") {}
};

// Thrown inside an awaited task to end it as cancelled.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("Task cancelled") {}
};

// A started worker. Dropping the handle leaves the worker running.
class WorkerThread {
public:
    struct State;

    WorkerThread() = default;
    explicit WorkerThread(std::shared_ptr<State> state) : state(std::move(state)) {}

    const std::string& Name() const;
    bool IsFinished() const;
    // Waits for the worker, and its callback, to end.
    void Join() const;

private:
    std::shared_ptr<State> state;
};

// The hand-off between worker threads and the main thread: one queue of callbacks that the frame host drains once a
// frame, and named workers that log how they ended.
class ThreadUtility {
public:
    using Callback = std::function<void()>;

    // Records the calling thread as the main thread.
    static void SetMainThreadId();
    static bool IsMainThread();

    // On the main thread the callback runs at once; from any other thread it runs in the next drain.
    static void ExecuteOnMainThread(Callback callback);

    // Runs everything queued so far, in the order it was queued. What the callbacks queue runs in the next drain. A
    // callback that throws is logged, and those behind it still run.
    static void InvokeAwaitingCallbacks();

    // Runs `target` on a new thread named `name`, logs its start and its result ("Success", "Aborted", "Aborted with
    // nested exception" or "Unexpected error"), then runs `callback` on that thread.
    static WorkerThread RunMethodInThread(std::string name, Callback target, Callback callback = {});

    // The same for a target that starts a task; the worker waits for it. A task ended by TaskCancelled ends with
    // "Async task cancelled.".
    static WorkerThread RunMethodInThreadAsync(std::string name, std::function<std::future<void>()> target,
                                               Callback callback = {});
};

}  // namespace Ambrel::Utility
