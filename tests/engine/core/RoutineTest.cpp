/*
 * Checks the coroutines of the engine: when each kind of wait ends, how nested tasks pass on
 * results and exceptions, and how routines and delayed calls end with their owners. A routine runs
 * at once inside Routines::Start up to its first wait, and after that only while the tests run
 * frames. The small coroutines here therefore write into lists or counters that the test reads
 * between frames. Frames last 1/60 s, which turns seconds into the expected frame numbers.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using RoutineTest = EngineTest;

// Shared by the tests that use Count, so each of them clears it first.
std::vector<std::string> trace;

// The name is taken by value and so lives in the coroutine's frame; a reference to the caller's
// temporary would dangle after the first wait.
Routine Count(std::string name, int times) {
    for (int i = 0; i < times; ++i) {
        trace.push_back(name + std::to_string(i));
        co_await Wait::NextFrame();
    }
    trace.push_back(name + " done");
}

TEST_F(RoutineTest, RoutinesRunToTheirFirstWaitThenResumeOncePerFrameInTheOrderTheyStarted) {
    trace.clear();
    const auto first = Routines::Start(nullptr, Count("a", 2));
    Routines::Start(nullptr, Count("b", 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0"}));
    EXPECT_TRUE(first.IsRunning());

    // Frame 1 takes "a" to its second note and ends "b", which had a single wait. Frame 2 ends
    // "a".
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0", "a1", "b done"}));
    RunFrames(2);
    EXPECT_EQ(trace.back(), "a done");
    EXPECT_FALSE(first.IsRunning());
}

// Notes the frame at which its wait ended.
Routine Await(Wait wait, std::int64_t* resumedAt) {
    co_await wait;
    *resumedAt = Time::FrameCount();
}

TEST_F(RoutineTest, EachWaitEndsAtItsFrame) {
    struct Case {
        const char* name;
        // A function, so that the wait is made after the restart and belongs to the fresh clock.
        Wait (*make)();
        float timeScale;
        std::int64_t frame;  // of 1/60 s
    };
    const Case cases[] = {
        {"next frame", [] { return Wait::NextFrame(); }, 1, 1},
        {"end of the first frame", [] { return Wait::EndOfFrame(); }, 1, 1},
        {"scaled seconds", [] { return Wait::Seconds(0.5f); }, 1, 30},
        {"scaled seconds at half speed", [] { return Wait::Seconds(0.5f); }, 0.5f, 60},
        {"no seconds", [] { return Wait::Seconds(0); }, 1, 1},
        {"real seconds at half speed", [] { return Wait::RealSeconds(0.5f); }, 0.5f, 30},
        {"real seconds while stopped", [] { return Wait::RealSeconds(0.25f); }, 0, 15},
        {"until it holds", [] { return Wait::Until([] { return Time::FrameCount() >= 7; }); }, 1, 7},
    };
    for (const auto& c : cases) {
        // Starts the frame count again at 0, so the expected frames are absolute.
        Restart();
        // At half speed 0.5 scaled seconds take 1 s, or 60 frames, whereas real seconds ignore the
        // scale and pass even at scale 0.
        Time::SetScale(c.timeScale);
        // Stays -1 until the wait ends. The loop stops at 100 frames, so a wait that never ends
        // fails the test instead of hanging it.
        std::int64_t resumedAt = -1;
        Routines::Start(nullptr, Await(c.make(), &resumedAt));
        while (resumedAt < 0 && Time::FrameCount() < 100) RunFrames(1);
        EXPECT_EQ(resumedAt, c.frame) << c.name;
    }
}

Routine NoteWhereItResumes(std::vector<std::pair<std::int64_t, FramePhase>>* resumed) {
    co_await Wait::NextFrame();
    resumed->emplace_back(Time::FrameCount(), Runtime::Current().Phase());
    co_await Wait::EndOfFrame();
    resumed->emplace_back(Time::FrameCount(), Runtime::Current().Phase());
    // Already in the end phase of frame 1, so this wait lasts until the end of frame 2.
    co_await Wait::EndOfFrame();
    resumed->emplace_back(Time::FrameCount(), Runtime::Current().Phase());
}

TEST_F(RoutineTest, TheEndOfTheFrameIsThatOfThisFrameUnlessItIsAlreadyHere) {
    std::vector<std::pair<std::int64_t, FramePhase>> resumed;
    Routines::Start(nullptr, NoteWhereItResumes(&resumed));
    RunFrames(3);
    const std::vector<std::pair<std::int64_t, FramePhase>> expected = {
        {1, FramePhase::Routines}, {1, FramePhase::EndOfFrame}, {2, FramePhase::EndOfFrame}};
    EXPECT_EQ(resumed, expected);
}

TEST_F(RoutineTest, UntilThatAlreadyHoldsPassesWithoutWaiting) {
    std::int64_t resumedAt = -1;
    Routines::Start(nullptr, Await(Wait::Until([] { return true; }), &resumedAt));
    // The routine went right through inside Start, before any frame; Wait::Seconds(0), by
    // contrast, takes one frame.
    EXPECT_EQ(resumedAt, 0);
}

Task<int> Twice(int value) {
    co_await Wait::NextFrame();
    co_return value * 2;
}

Task<int> Failing(std::string message) {
    co_await Wait::NextFrame();
    throw std::runtime_error(message);
}

// Each Twice waits one frame, so the sum takes two: Sum(1, 2) gives 2 + 4 = 6 in the second frame.
Task<int> Sum(int a, int b) {
    // Awaiting a task that finishes at once must not wait a frame.
    const int first = co_await Twice(a);
    const int second = co_await Twice(b);
    co_return first + second;
}

Routine UseResults(std::vector<std::string>* results) {
    results->push_back(std::to_string(co_await Sum(1, 2)));
    try {
        co_await Failing("caught");
    } catch (const std::runtime_error& fault) {
        results->push_back(fault.what());
    }
    // Nothing catches this one, so it ends the routine and counts as a fault of the runtime.
    co_await Failing("not caught");
    results->push_back("unreachable");
}

TEST_F(RoutineTest, NestedTasksGiveTheirResultsAndTheirExceptions) {
    std::vector<std::string> results;
    Routines::Start(nullptr, UseResults(&results));
    RunFrames(1);
    EXPECT_TRUE(results.empty());
    RunFrames(1);
    EXPECT_EQ(results, std::vector<std::string>{"6"});
    // The first failure is caught in frame 3 and the second one ends the routine in frame 4; the
    // other frames show that nothing follows.
    RunFrames(5);
    EXPECT_EQ(results, (std::vector<std::string>{"6", "caught"}));
    EXPECT_EQ(runtime->FaultCount(), 1);
    EXPECT_TRUE(Logged("not caught"));
    expectedFaults = 1;
}

// An owner that counts the frames its routine sees, and may be destroyed from inside it.
struct Owner : Tracked {
    ~Owner() override { Routines::StopAll(this); }

    // After the reset `this` is gone, so the loop touches only its parameters, which live in the
    // coroutine's frame. That frame must in turn last until the routine reaches its next wait.
    Routine Tick(int* ticks, std::unique_ptr<Owner>* destroyAt, int lastTick) {
        while (true) {
            ++*ticks;
            // The count is at least 1 here, so a lastTick of 0 never destroys the owner.
            if (*ticks == lastTick) destroyAt->reset();
            co_await Wait::NextFrame();
        }
    }
};

TEST_F(RoutineTest, ARoutineEndsWithItsOwnerEvenWhenItDestroysTheOwnerItself) {
    struct Case {
        const char* name;
        int destroyedInsideAtTick;  // 0: destroyed from outside after two frames
        int ticks;
    };
    for (const auto c : {Case{"inside", 2, 2}, Case{"outside", 0, 3}}) {
        auto owner = std::make_unique<Owner>();
        int ticks = 0;
        const auto handle = Routines::Start(owner.get(), owner->Tick(&ticks, &owner, c.destroyedInsideAtTick));
        RunFrames(2);
        // Does nothing in the inside case, where the pointer is already empty. Outside, there was
        // one tick at the start and one in each of two frames, which makes 3.
        owner.reset();
        EXPECT_FALSE(handle.IsRunning()) << c.name;
        RunFrames(3);
        EXPECT_EQ(ticks, c.ticks) << c.name;
    }
}

TEST_F(RoutineTest, StoppingEndsARoutineAtItsWait) {
    trace.clear();
    const auto handle = Routines::Start(nullptr, Count("a", 10));
    auto owner = std::make_unique<Owner>();
    Routines::Start(owner.get(), Count("b", 10));
    RunFrames(1);
    handle.Stop();
    // Stopping a routine that has already ended is allowed.
    handle.Stop();
    // Ends the owner's routines while the owner itself lives on.
    Routines::StopAll(owner.get());
    RunFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
    EXPECT_FALSE(handle.IsRunning());

    // Stopped inside a nested task, the whole chain of frames ends.
    std::vector<std::string> results;
    const auto nested = Routines::Start(nullptr, UseResults(&results));
    // After one frame the routine waits inside the second Twice, and one more frame would have
    // added "6".
    RunFrames(1);
    nested.Stop();
    RunFrames(5);
    EXPECT_TRUE(results.empty());
}

TEST_F(RoutineTest, ADelayedCallNeverRunsInTheFrameOfTheCallWhateverThePhase) {
    // Asks for a call without delay at one phase of the second frame.
    struct Caller : System {
        void Run(FramePhase phase) override {
            if (Time::FrameCount() == 2 && phase == when) {
                // Input and Frame come before the Routines phase, so a call asked for there could
                // still run in the same frame if it were not held back.
                Routines::CallAfter(nullptr, 0, [this] { calledAt = Time::FrameCount(); });
            }
        }
        FramePhase when = FramePhase::Input;
        std::int64_t calledAt = -1;
    };
    for (const auto phase :
         {FramePhase::Input, FramePhase::Frame, FramePhase::Routines, FramePhase::EndOfFrame, FramePhase::Storage}) {
        Restart();
        // The restart replaced the runtime and its systems, so the caller is fetched anew for each
        // phase.
        auto& caller = Runtime::Get<Caller>();
        caller.when = phase;
        RunFrames(4);
        EXPECT_EQ(caller.calledAt, 3) << int(phase);
    }
}

TEST_F(RoutineTest, DelayedCallsFollowTheirClockAndEndWithTheirOwner) {
    Time::SetScale(0.5f);
    std::vector<std::string> calls;
    auto owner = std::make_unique<Owner>();
    Routines::CallAfter(nullptr, 0.25f, [&] { calls.push_back("scaled"); });
    Routines::CallAfterRealtime(nullptr, 0.25f, [&] { calls.push_back("real"); });
    Routines::CallAfter(owner.get(), 0.1f, [&] { calls.push_back("owned"); });
    // At half speed the owned call is due after 0.2 real seconds, or 12 frames, the real one after
    // 15 frames and the scaled one after 30.
    RunFrames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"owned", "real"}));
    RunFrames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"owned", "real", "scaled"}));

    // The owner ends inside its own delayed call, and one that is due later never runs.
    Routines::CallAfter(owner.get(), 0.1f, [&] {
        // The callable must outlive the owner's end, since it still has a line to run.
        owner.reset();
        calls.push_back("ended its owner");
    });
    auto other = std::make_unique<Owner>();
    Routines::CallAfter(other.get(), 0.1f, [&] { calls.push_back("never"); });
    other.reset();
    RunFrames(30);
    EXPECT_EQ(calls.back(), "ended its owner");
    // Three earlier calls and this one; the call of `other` was dropped with its owner.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(RoutineTest, AThrowingDelayedCallOrConditionIsAFault) {
    Routines::CallAfter(nullptr, 0, [] { throw std::runtime_error("delayed call failed"); });
    std::int64_t resumedAt = -1;
    Routines::Start(nullptr, Await(Wait::Until([] {
                                       if (Time::FrameCount() > 2) throw std::runtime_error("condition failed");
                                       return false;
                                   }),
                                   &resumedAt));
    RunFrames(5);
    EXPECT_TRUE(Logged("delayed call failed"));
    // The condition first throws in frame 3 and is not asked again in frames 4 and 5, as its
    // routine has ended.
    EXPECT_EQ(LogCount("condition failed"), 1);
    EXPECT_EQ(resumedAt, -1);
    expectedFaults = 2;
}

// Notes when its routine's frame is destroyed.
struct Sentinel {
    ~Sentinel() { *runtimeStood = Runtime::Exists(); }
    bool* runtimeStood;
};

Routine WaitForever(bool* runtimeStood) {
    // A local of the coroutine, so it is destroyed together with the coroutine's frame.
    const Sentinel sentinel{runtimeStood};
    co_await Wait::Until([] { return false; });
}

TEST_F(RoutineTest, RoutinesLeftRunningEndWhileTheRuntimeStands) {
    // Starts false, so the test also fails if the routine's frame is never destroyed.
    bool runtimeStood = false;
    Routines::Start(nullptr, WaitForever(&runtimeStood));
    RunFrames(2);
    Quit();
    EXPECT_TRUE(runtimeStood);
}

}  // namespace
}  // namespace Pelmora
