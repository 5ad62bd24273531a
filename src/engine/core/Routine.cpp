#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Pelmora {

// One started routine: the outermost task, and where it waits. Only the routine system destroys one, and never
// while it runs, so that an owner may end from inside its own routine.
struct RunningRoutine {
    explicit RunningRoutine(Routine started) : routine(std::move(started)), waitingAt(routine.frame) {
        routine.frame.promise().routine = this;
    }

    bool IsOver() const { return stopped || routine.frame.done() || (owned && owner.expired()); }

    // Resumes the innermost waiting task; reports the outermost one's failure once it has ended.
    void Resume() {
        auto next = std::exchange(waitingAt, nullptr);
        running = true;
        next.resume();
        running = false;
        const auto& promise = routine.frame.promise();
        if (routine.frame.done() && promise.failure) ReportFailure(promise.failure);
    }

    static void ReportFailure(const std::exception_ptr& failure) {
        Runtime::Current().Guard([&] { std::rethrow_exception(failure); });
    }

    Routine routine;

    // Where and for what it waits; set by each wait.
    std::coroutine_handle<> waitingAt;
    std::function<bool()> condition;
    bool atEndOfFrame = false;
    std::int64_t waitingSinceFrame = 0;
    bool waitingSinceEndOfFrame = false;

    std::weak_ptr<const void> owner;
    bool owned = false;
    bool stopped = false;
    bool running = false;
};

namespace {

// Forgives the rounding of summed frame times, in seconds.
constexpr double timeTolerance = 1e-6;

// Resumes the routines in the order they started, each at most once per pass.
class RoutineSystem : public System {
public:
    RoutineHandle Start(const Tracked* owner, Routine routine) {
        auto started = std::make_shared<RunningRoutine>(std::move(routine));
        started->owned = owner != nullptr;
        if (owner) started->owner = owner->Lifetime();
        routines.push_back(started);
        started->Resume();
        return RoutineHandle(started);
    }

    void StopAll(const Tracked* owner) {
        if (!owner) return;
        const auto life = owner->Lifetime().lock();
        for (const auto& routine : routines) {
            if (routine->owned && routine->owner.lock() == life) routine->stopped = true;
        }
    }

    void Run(FramePhase phase) override {
        if (phase == FramePhase::Routines) ResumeDue(false);
        if (phase == FramePhase::EndOfFrame) ResumeDue(true);
    }

    void Shutdown() override { EndAll(); }
    ~RoutineSystem() override { EndAll(); }

private:
    void ResumeDue(bool endOfFrame) {
        const auto frame = Time::FrameCount();
        const auto current = routines;
        for (const auto& routine : current) {
            if (routine->IsOver() || routine->atEndOfFrame != endOfFrame) continue;
            // A routine that began waiting in this very pass waits for the next one.
            if (routine->waitingSinceFrame == frame && routine->waitingSinceEndOfFrame == endOfFrame) continue;
            if (!IsDue(*routine)) continue;
            routine->Resume();
        }
        RemoveEnded();
    }

    // A condition that throws ends its routine, which cannot go on without it.
    static bool IsDue(RunningRoutine& routine) {
        try {
            return routine.condition();
        } catch (const std::exception& fault) {
            Runtime::Current().ReportFault(fault.what());
            routine.stopped = true;
            return false;
        }
    }

    // Ended routines are destroyed outside the list, since their frames' locals may start or stop others.
    void RemoveEnded() {
        std::vector<std::shared_ptr<RunningRoutine>> ended;
        std::erase_if(routines, [&](const auto& routine) {
            if (!routine->IsOver() || routine->running) return false;
            ended.push_back(routine);
            return true;
        });
    }

    void EndAll() {
        while (!routines.empty()) {
            auto ending = std::move(routines);
            routines.clear();
        }
    }

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

RoutineSystem& TheRoutines() {
    return Runtime::Get<RoutineSystem>();
}

Routine RunAfter(Wait wait, Action action) {
    co_await wait;
    action();
}

}  // namespace

void Wait::Suspend(RunningRoutine& routine, std::coroutine_handle<> waiting) {
    routine.waitingAt = waiting;
    routine.condition = std::move(condition);
    routine.atEndOfFrame = atEndOfFrame;
    routine.waitingSinceFrame = Time::FrameCount();
    routine.waitingSinceEndOfFrame = Runtime::Current().Phase() == FramePhase::EndOfFrame;
}

Wait Wait::NextFrame() {
    return Wait([] { return true; });
}

Wait Wait::EndOfFrame() {
    Wait wait([] { return true; });
    wait.atEndOfFrame = true;
    return wait;
}

Wait Wait::Seconds(float seconds) {
    return Wait([until = Time::Now() + seconds] { return Time::Now() >= until - timeTolerance; });
}

Wait Wait::RealSeconds(float seconds) {
    return Wait([until = Time::RealNow() + seconds] { return Time::RealNow() >= until - timeTolerance; });
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(std::move(condition));
    wait.mayPassAtOnce = true;
    return wait;
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->stopped = true;
}

namespace Routines {

RoutineHandle Start(const Tracked* owner, Routine routine) {
    return TheRoutines().Start(owner, std::move(routine));
}

RoutineHandle CallAfter(const Tracked* owner, float seconds, Action action) {
    return Start(owner, RunAfter(Wait::Seconds(seconds), std::move(action)));
}

RoutineHandle CallAfterRealtime(const Tracked* owner, float seconds, Action action) {
    return Start(owner, RunAfter(Wait::RealSeconds(seconds), std::move(action)));
}

void StopAll(const Tracked* owner) {
    TheRoutines().StopAll(owner);
}

}  // namespace Routines

}  // namespace Pelmora
