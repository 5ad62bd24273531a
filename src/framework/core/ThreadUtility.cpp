#include "framework/core/ThreadUtility.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "framework/core/Log.h"

namespace Ambrel::Utility {

namespace {

// One queued callback. The queue is a stack of these, pushed with a compare-and-swap and taken whole with one
// exchange, so a callback queued during a drain lands in this batch or the next, never in neither.
struct Queued {
    ThreadUtility::Callback callback;
    Queued* next = nullptr;
};

std::atomic<Queued*> awaitingCallbacks = nullptr;
std::atomic<bool> wasDispatched = false;
std::atomic<std::thread::id> mainThreadId{};

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool IsNestedAbort(const std::exception& exception) {
    try {
        std::rethrow_if_nested(exception);
    } catch (const ThreadAborted&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace

struct WorkerThread::State {
    std::string name;
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
};

const std::string& WorkerThread::Name() const {
    static const std::string none;
    return state ? state->name : none;
}

bool WorkerThread::IsFinished() const {
    if (!state) return true;
    std::lock_guard lock(state->mutex);
    return state->finished;
}

void WorkerThread::Join() const {
    if (!state) return;
    std::unique_lock lock(state->mutex);
    state->ended.wait(lock, [this] { return state->finished; });
}

void ThreadUtility::SetMainThreadId() {
    mainThreadId = std::this_thread::get_id();
}

bool ThreadUtility::IsMainThread() {
    return std::this_thread::get_id() == mainThreadId.load();
}

void ThreadUtility::ExecuteOnMainThread(Callback callback) {
    if (!callback) return;
    if (IsMainThread()) {
        if (!wasDispatched) {
            Log::Warning(
                "The main thread dispatcher method was never called. Make sure that the method "
                "ThreadUtility.InvokeAwaitingCallbacks is invoked. Initializing Core with the frame host service "
                "does it once a frame.");
        }
        callback();
        return;
    }
    auto* queued = new Queued{std::move(callback), awaitingCallbacks.load(std::memory_order_relaxed)};
    while (!awaitingCallbacks.compare_exchange_weak(queued->next, queued, std::memory_order_release,
                                                    std::memory_order_relaxed)) {
    }
}

void ThreadUtility::InvokeAwaitingCallbacks() {
    wasDispatched = true;
    Queued* taken = awaitingCallbacks.exchange(nullptr, std::memory_order_acquire);
    // The stack holds the newest first; turn it to run in the order of queueing.
    Queued* ordered = nullptr;
    while (taken) ordered = std::exchange(taken, std::exchange(taken->next, ordered));
    while (ordered) {
        std::unique_ptr<Queued> current(ordered);
        ordered = current->next;
        try {
            current->callback();
        } catch (const std::exception& exception) {
            Log::ErrorFormat("Exception in a callback run on the main thread:\n{0}", exception.what());
        } catch (...) {
            Log::Error("Exception in a callback run on the main thread");
        }
    }
}

namespace {

WorkerThread Start(std::string name, std::function<void(std::string& result)> run, ThreadUtility::Callback callback) {
    auto state = std::make_shared<WorkerThread::State>();
    state->name = name;
    std::thread([state, run = std::move(run), callback = std::move(callback)] {
        std::string result = "Success";
        Log::InfoFormat("[Thread / {0}] Started", state->name);
        run(result);
        Log::InfoFormat("[Thread / {0}] Result: {1}", state->name, result);
        if (callback) {
            try {
                callback();
            } catch (const std::exception& exception) {
                Log::ErrorFormat("Exception while executing thread:\n{0}", exception.what());
            }
        }
        std::lock_guard lock(state->mutex);
        state->finished = true;
        state->ended.notify_all();
    }).detach();
    return WorkerThread(state);
}

// Runs the target and turns how it ended into the result text and its error line.
template <class Target>
void RunGuarded(const std::string& name, Target& target, std::string& result, bool awaitsTask) {
    try {
        target();
    } catch (const ThreadAborted&) {
        Log::Error("Thread aborted while executing " + name);
        result = "Aborted";
    } catch (const TaskCancelled&) {
        if (awaitsTask) {
            result = "Async task cancelled.";
        } else {
            Log::ErrorFormat("Exception while executing thread:\n{0}", "Task cancelled");
            result = "Unexpected error";
        }
    } catch (const std::exception& exception) {
        if (IsNestedAbort(exception)) {
            Log::Error("Thread aborted with nested exception while executing " + name);
            result = "Aborted with nested exception";
        } else {
            Log::ErrorFormat("Exception while executing thread:\n{0}", Describe(std::current_exception()));
            result = "Unexpected error";
        }
    } catch (...) {
        Log::ErrorFormat("Exception while executing thread:\n{0}", "unknown exception");
        result = "Unexpected error";
    }
}

}  // namespace

WorkerThread ThreadUtility::RunMethodInThread(std::string name, Callback target, Callback callback) {
    if (!target) {
        Log::Error("Target method passed to the thread is null");
        return {};
    }
    return Start(
        name,
        [name, target = std::move(target)](std::string& result) mutable { RunGuarded(name, target, result, false); },
        std::move(callback));
}

WorkerThread ThreadUtility::RunMethodInThreadAsync(std::string name, std::function<std::future<void>()> target,
                                                   Callback callback) {
    if (!target) {
        Log::Error("Target method passed to the thread is null");
        return {};
    }
    return Start(
        name,
        [name, target = std::move(target)](std::string& result) mutable {
            auto awaited = [&target] { target().get(); };
            RunGuarded(name, awaited, result, true);
        },
        std::move(callback));
}

}  // namespace Ambrel::Utility
