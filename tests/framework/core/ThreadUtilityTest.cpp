/*
 * Checks the queue that carries callbacks from workers to the main thread, the named worker
 * threads, and the host that fires delayed calls and runs routines. A callback from a worker waits
 * until InvokeAwaitingCallbacks drains the queue, which the tests call directly or reach through a
 * frame of an initialized FrameHostService. Tests of the host move time on with RunFrames and
 * RunSeconds and then look at counters. Workers are joined before results are compared, so the
 * outcome does not depend on scheduling.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "framework/core/FrameHostService.h"
#include "framework/core/FrameworkTest.h"

namespace Ambrel::Utility {
namespace {

class ThreadUtilityTest : public FrameworkTest {};

TEST_F(ThreadUtilityTest, RunsAtOnceOnTheMainThreadAndWarnsBeforeTheFirstDrain) {
    int runs = 0;
    // Already on the main thread, so the callback runs inside this call. The warning appears
    // because nothing has drained the queue yet; after the drain below, the second call adds no
    // further warning.
    ThreadUtility::ExecuteOnMainThread([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Logged("The main thread dispatcher method was never called."));
    ThreadUtility::InvokeAwaitingCallbacks();
    ThreadUtility::ExecuteOnMainThread([&] { ++runs; });
    EXPECT_EQ(LogCount("The main thread dispatcher method was never called."), 1);
}

TEST_F(ThreadUtilityTest, AWorkersCallbackRunsInTheNextFrameAfterThatFramesHandlers) {
    FrameHostService host;
    // The initialized host drains the queue in its frame, so this test needs no call of
    // InvokeAwaitingCallbacks.
    host.Initialize();
    std::vector<std::string> order;
    host.FrameUpdated.Subscribe([&] { order.push_back("frame"); });
    // After the join the callback is certainly queued, so the empty list that follows shows that
    // it waits for the frame.
    std::thread([&] { ThreadUtility::ExecuteOnMainThread([&] { order.push_back("queued"); }); }).join();
    EXPECT_TRUE(order.empty());
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "queued"}));
}

TEST_F(ThreadUtilityTest, KeepsTheOrderOfQueueingAndLeavesWhatADrainQueuesForTheNext) {
    std::vector<int> order;
    std::thread([&] {
        for (int index = 0; index < 3; ++index) {
            // Takes index by value because the callback runs after the loop has ended, when a
            // reference to it would dangle.
            ThreadUtility::ExecuteOnMainThread([&, index] {
                order.push_back(index);
                // The callback runs on the main thread, where ExecuteOnMainThread would run the
                // inner one at once. A thread of its own forces it into the queue, and the join
                // puts it there while the drain is still going on.
                std::thread([&] { ThreadUtility::ExecuteOnMainThread([&] { order.push_back(10); }); }).join();
            });
        }
    }).join();
    ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // The three callbacks queued one 10 each, and the second drain runs them.
    ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 10, 10, 10}));
}

TEST_F(ThreadUtilityTest, ACallbackThatThrowsDoesNotLoseThoseBehindIt) {
    std::vector<int> ran;
    std::thread([&] {
        ThreadUtility::ExecuteOnMainThread([&] { ran.push_back(1); });
        // Sits between two working callbacks. The drain logs its text and goes on, so 1 and 3 both
        // arrive.
        ThreadUtility::ExecuteOnMainThread([] { throw std::runtime_error("broken callback"); });
        ThreadUtility::ExecuteOnMainThread([&] { ran.push_back(3); });
    }).join();
    ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(Logged("broken callback"));
}

TEST_F(ThreadUtilityTest, LosesNoCallbackQueuedByManyWorkersDuringDrains) {
    constexpr int workers = 4, each = 2000;
    std::atomic<int> started = 0;
    // A plain int is enough because the callbacks run on the main thread alone. The expected sum
    // is 4 * 2000 = 8000.
    int ran = 0;
    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker) {
        threads.emplace_back([&] {
            ++started;
            for (int index = 0; index < each; ++index) ThreadUtility::ExecuteOnMainThread([&] { ++ran; });
        });
    }
    while (started < workers) ThreadUtility::InvokeAwaitingCallbacks();
    // These drains overlap with workers that are still queueing, which is where a callback could
    // get lost.
    for (int drains = 0; drains < 1000; ++drains) ThreadUtility::InvokeAwaitingCallbacks();
    for (auto& thread : threads) thread.join();
    // With the workers joined nothing new can arrive, so this last drain must bring the count to
    // the full sum.
    ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(ran, workers * each);
}

TEST_F(ThreadUtilityTest, AWorkerLogsHowItEndedAndThenCallsBack) {
    // A null error means that no error line is looked for.
    const struct {
        const char* name;
        std::function<void()> target;
        const char* result;
        const char* error;
    } cases[] = {
        {"Works", [] {}, "Success", nullptr},
        {"Aborts", [] { throw ThreadAborted(); }, "Aborted", "Thread aborted while executing Aborts"},
        {"Nests",
         [] {
             // std::throw_with_nested keeps the ThreadAborted inside the outer exception. The
             // thread has to look into nested exceptions to tell this case from an unexpected
             // error.
             try {
                 throw ThreadAborted();
             } catch (...) {
                 std::throw_with_nested(std::runtime_error("outer"));
             }
         },
         "Aborted with nested exception", "Thread aborted with nested exception while executing Nests"},
        {"Fails", [] { throw std::runtime_error("inner failure"); }, "Unexpected error",
         "Exception while executing thread:\ninner failure"},
    };
    for (const auto& [name, target, result, error] : cases) {
        std::atomic<bool> calledBack = false;
        // No drain follows the Join, so the callback must have run by the time Join returns, also
        // when the target threw.
        ThreadUtility::RunMethodInThread(name, target, [&] { calledBack = true; }).Join();
        EXPECT_TRUE(calledBack) << name;
        EXPECT_TRUE(Logged(std::string("[Thread / ") + name + "] Started")) << name;
        EXPECT_TRUE(Logged(std::string("[Thread / ") + name + "] Result: " + result)) << name;
        if (error) {
            EXPECT_TRUE(Logged(error)) << name;
        }
    }

    const auto cancelled = ThreadUtility::RunMethodInThreadAsync("Cancels", [] {
        // The future already holds the exception, so nothing is thrown here. The cancellation
        // shows when the result of the task is fetched.
        std::promise<void> task;
        task.set_exception(std::make_exception_ptr(TaskCancelled()));
        return task.get_future();
    });
    cancelled.Join();
    EXPECT_TRUE(Logged("[Thread / Cancels] Result: Async task cancelled."));

    ThreadUtility::RunMethodInThread("Nothing", nullptr);
    EXPECT_TRUE(Logged("Target method passed to the thread is null"));
}

class FrameHostTest : public FrameworkTest {
public:
    // Public because the tests are derived classes: C++ does not let them form
    // &FrameHostTest::Fire for a protected member of the base.
    void Fire() { ++fired; }

protected:
    FrameHostTest() { host.Initialize(); }

    FrameHostService host;
    int fired = 0;
};

TEST_F(FrameHostTest, DelayedCallsFireOnTheFirstFrameAtWhichTheirTimeHasPassed) {
    // Even a delay of 0 waits for the next frame and does not call Fire at once.
    host.InvokeAfter(this, &FrameHostTest::Fire, 0);
    EXPECT_EQ(fired, 0);
    RunFrames(1);
    EXPECT_EQ(fired, 1);

    host.InvokeAfter(this, &FrameHostTest::Fire, 0.1f);
    RunFrames(5);
    EXPECT_EQ(fired, 1);
    RunFrames(2);
    EXPECT_EQ(fired, 2);

    // A second request replaces the first.
    host.InvokeAfter(this, &FrameHostTest::Fire, 0.05f);
    host.InvokeAfter(this, &FrameHostTest::Fire, 0.05f);
    // Long enough for two calls of 0.05 seconds. The count goes from 2 to 3, not 4, because object
    // and method together identify a request.
    RunSeconds(0.2f);
    EXPECT_EQ(fired, 3);
}

TEST_F(FrameHostTest, CancellingACallThatFiredOrNeverWasWarns) {
    host.InvokeAfter(this, &FrameHostTest::Fire, 0.5f);
    host.CancelInvokeAfter(this, &FrameHostTest::Fire);
    RunSeconds(1);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(Logged("Could not find delegate."));

    // A call that has fired is no longer pending, so cancelling it finds nothing and warns.
    host.InvokeAfterRealtime(this, &FrameHostTest::Fire, 0);
    RunFrames(1);
    host.CancelInvokeAfter(this, &FrameHostTest::Fire);
    EXPECT_TRUE(Logged("Could not find delegate. Impossible to cancel invokation."));
}

// Takes one step when started and one in the next frame. The coroutine keeps just the pointer, so
// the counter must outlive the routine.
Pelmora::Routine TwoFrames(int* steps) {
    ++*steps;
    co_await Pelmora::Wait::NextFrame();
    ++*steps;
}

TEST_F(FrameHostTest, RoutinesRunOnTheHostAndSayWhenTheyFinish) {
    int steps = 0;
    bool finished = false;
    host.StartRoutine(TwoFrames(&steps), [&] { finished = true; });
    EXPECT_EQ(steps, 1);
    RunFrames(1);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(finished);

    // Adds the third step on starting and is stopped before its frame comes, so there is no
    // fourth.
    const auto stopped = host.StartRoutine(TwoFrames(&steps));
    host.StopRoutine(stopped);
    RunFrames(2);
    EXPECT_EQ(steps, 3);

    // Once deinitialized, the host starts no routine and fires no delayed call.
    host.Deinitialize();
    RunFrames(1);
    EXPECT_FALSE(host.StartRoutine(TwoFrames(&steps)).IsRunning());
    host.InvokeAfter(this, &FrameHostTest::Fire, 0);
    RunFrames(1);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace Ambrel::Utility
