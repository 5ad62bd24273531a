/*
 * Checks the frame loop of the runtime: the order of phases, the number of fixed steps per frame,
 * scaled against real time, posted actions, faults and shutdown. Most tests register a small
 * System through Runtime::Get, run frames of a known length, and then read what the system saw.
 * Systems belong to one runtime, so a test that restarts has to fetch its recorder again. Tests
 * that provoke faults state their number in expectedFaults.
 */
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

// Writes down every phase it is run in, and the frame's length then.
struct PhaseRecorder : System {
    struct Visit {
        FramePhase phase;
        float delta;
    };

    void Run(FramePhase phase) override { visits.push_back({phase, Time::Delta()}); }

    // Counts visits through a projection on their phase, whatever their delta.
    int Count(FramePhase phase) const { return int(std::ranges::count(visits, phase, &Visit::phase)); }

    std::vector<Visit> visits;
};

using RuntimeTest = EngineTest;

TEST_F(RuntimeTest, PhasesRunInOrderWithTheDueStepsInTheMiddle) {
    auto& recorder = Runtime::Get<PhaseRecorder>();
    runtime->RunFrame(0.05);  // two steps of 0.02 s are due, and 0.01 s is left over

    using enum FramePhase;
    // BeforeStep and PhysicsStep run as a pair for each due step, so two steps give two pairs
    // between FirstFrame and Poses.
    const std::vector<FramePhase> expected = {Input,       Pointer,    FirstFrame,  BeforeStep, PhysicsStep, BeforeStep,
                                              PhysicsStep, Poses,      Frame,       Routines,   Tweens,      AfterFrame,
                                              Effects,     EndOfFrame, Destruction, Storage};
    std::vector<FramePhase> phases;
    for (const auto& visit : recorder.visits) {
        phases.push_back(visit.phase);
        // Inside the step phases Time::Delta is the fixed step, and in all the others it is the
        // length of the frame.
        const bool step = visit.phase == BeforeStep || visit.phase == PhysicsStep;
        EXPECT_FLOAT_EQ(visit.delta, step ? 0.02f : 0.05f) << int(visit.phase);
    }
    EXPECT_EQ(phases, expected);
    // The 0.01 s left over is half of a 0.02 s step.
    EXPECT_NEAR(Time::StepFraction(), 0.5f, 1e-4f);
}

TEST_F(RuntimeTest, FixedStepsKeepPaceAtEveryFrameRateAndALongFrameIsCut) {
    struct Case {
        double frameSeconds;
        int frames;
        float fixedStep;
        int steps;
        // Equals steps times fixedStep in every row, so scaled time never runs ahead of or behind
        // the physics here. For the stall that is 6 * 0.02 = 0.12 s out of a frame of 1 s.
        double scaledSeconds;
    };
    const Case cases[] = {
        {1.0 / 60, 60, 0.02f, 50, 1.0},     // the target rate
        {1.0 / 30, 30, 0.02f, 50, 1.0},     // a slow phone
        {1.0 / 144, 144, 0.02f, 50, 1.0},   // a fast monitor: most frames step not at all
        {1.0 / 60, 60, 0.01f, 100, 1.0},    // a finer step
        {1.0, 1, 0.02f, 6, 0.12},           // a stall: a few steps, and the rest is skipped
        {0.5, 4, 0.02f, 24, 0.48},          // a run of stalls stays bounded
        {1.0 / 60, 600, 0.02f, 500, 10.0},  // rounding does not drift
    };
    for (const auto& c : cases) {
        Restart();
        // Set after the restart, so that it applies to the runtime about to be measured.
        Time::SetFixedStep(c.fixedStep);
        auto& recorder = Runtime::Get<PhaseRecorder>();
        const double start = Time::Now();
        for (int frame = 0; frame < c.frames; ++frame) runtime->RunFrame(c.frameSeconds);

        const std::string label = "frame " + std::to_string(c.frameSeconds) + " s x " + std::to_string(c.frames);
        // The last step falls due right at the end of the run, so a rounding error in the summed
        // frame times must not lose it or add another.
        EXPECT_EQ(recorder.Count(FramePhase::PhysicsStep), c.steps) << label;
        EXPECT_EQ(recorder.Count(FramePhase::BeforeStep), c.steps) << label;
        EXPECT_EQ(recorder.Count(FramePhase::Frame), c.frames) << label;
        EXPECT_NEAR(Time::Now() - start, c.scaledSeconds, 1e-6) << label;
        // Real time counts the whole frame, including the part that a long frame drops from scaled
        // time.
        EXPECT_NEAR(Time::RealNow(), c.frameSeconds * c.frames, 1e-6) << label;
        EXPECT_EQ(Time::FrameCount(), c.frames) << label;
    }
}

TEST_F(RuntimeTest, TimeScaleSlowsScaledTimeButNotRealTime) {
    Time::SetScale(0.5f);
    RunFrames(60);
    EXPECT_NEAR(Time::Now(), 0.5, 1e-6);
    EXPECT_NEAR(Time::RealNow(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.5f / 60);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 1.0f / 60);

    Time::SetScale(0);
    // Created only now, so its counts cover just the 60 stopped frames.
    auto& recorder = Runtime::Get<PhaseRecorder>();
    RunFrames(60);
    // At scale 0 the clock stands still and no step falls due, yet the Frame phase goes on
    // running.
    EXPECT_NEAR(Time::Now(), 0.5, 1e-6);
    EXPECT_EQ(recorder.Count(FramePhase::PhysicsStep), 0);
    EXPECT_EQ(recorder.Count(FramePhase::Frame), 60);

    // A scale of 0 is valid but a negative one is not, while a fixed step must be above 0.
    EXPECT_THROW(Time::SetScale(-1), std::invalid_argument);
    EXPECT_THROW(Time::SetFixedStep(0), std::invalid_argument);
}

TEST_F(RuntimeTest, PostedActionsRunInTheNextInputPhaseFromAnyThread) {
    std::vector<int> order;
    std::atomic<int> fromThreads = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) runtime->Post([&] { ++fromThreads; });
        });
    }
    // With the threads joined, all 400 posts are in the queue before the frame that must run them.
    for (auto& thread : threads) thread.join();
    runtime->Post([&] {
        order.push_back(1);
        EXPECT_EQ(runtime->Phase(), FramePhase::Input);
        // An action posted during the Input phase waits for the next frame, so actions that post
        // again cannot keep one frame going forever.
        runtime->Post([&] { order.push_back(3); });  // waits for the frame after
    });
    runtime->Post([&] { order.push_back(2); });
    // Posting only queues; nothing has run before the first frame.
    EXPECT_EQ(fromThreads, 0);

    RunFrames(1);
    EXPECT_EQ(fromThreads, 400);
    EXPECT_EQ(order, (std::vector{1, 2}));
    RunFrames(1);
    EXPECT_EQ(order, (std::vector{1, 2, 3}));
}

TEST_F(RuntimeTest, AFaultIsCountedAndTheFrameGoesOn) {
    struct Faulty : System {
        void Run(FramePhase phase) override {
            if (phase == FramePhase::Frame) throw std::runtime_error("the faulty system failed");
        }
    };
    Runtime::Get<Faulty>();
    auto& recorder = Runtime::Get<PhaseRecorder>();
    runtime->Post([] { throw std::runtime_error("the posted action failed"); });
    RunFrames(2);

    // Storage is the last phase, so reaching it twice shows that both frames ran to their end
    // despite the exceptions.
    EXPECT_EQ(recorder.Count(FramePhase::Storage), 2);
    // One fault from the posted action and one from the system in each of the two frames. A system
    // that throws is not removed; it runs again in the next frame.
    EXPECT_EQ(runtime->FaultCount(), 3);
    EXPECT_EQ(LogCount("the faulty system failed"), 2);
    EXPECT_TRUE(Logged("the posted action failed"));
    expectedFaults = 3;
}

TEST_F(RuntimeTest, QuittingComesFirstThenEveryShutdownThenDestruction) {
    // Static because a local class cannot use the automatic variables of its function. It would
    // keep its contents if the test were repeated, hence the clear.
    static std::vector<std::string> events;
    events.clear();
    struct Noted : System {
        explicit Noted(std::string name) : name(std::move(name)) {}
        void Shutdown() override { events.push_back("shutdown " + name); }
        // The name is a member, so it still exists while this body runs.
        ~Noted() override { events.push_back("destroy " + name); }
        std::string name;
    };
    struct First : Noted {
        First() : Noted("first") {}
    };
    struct Second : Noted {
        Second() : Noted("second") {}
    };
    // The order of these two calls sets the order of the ending: the system made last is shut down
    // and destroyed first.
    Runtime::Get<First>();
    Runtime::Get<Second>();
    runtime->quitting.Subscribe([] {
        events.push_back("quitting");
        EXPECT_TRUE(Runtime::Exists());
    });
    Quit();

    EXPECT_FALSE(Runtime::Exists());
    // Every Shutdown comes before the first destructor, so a system can still reach the others
    // while it shuts down.
    const std::vector<std::string> expected = {"quitting", "shutdown second", "shutdown first", "destroy second",
                                               "destroy first"};
    EXPECT_EQ(events, expected);
}

TEST_F(RuntimeTest, FocusAndPauseAreRaisedWhenTheyChange) {
    std::vector<bool> focus, pause;
    runtime->focusChanged.Subscribe([&](bool focused) { focus.push_back(focused); });
    runtime->pauseChanged.Subscribe([&](bool paused) { pause.push_back(paused); });
    // The runtime starts out focused, so this changes nothing and raises nothing; neither does the
    // second SetFocused(false). Only one event is left in the list.
    runtime->SetFocused(true);
    runtime->SetFocused(false);
    runtime->SetFocused(false);
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_EQ(focus, std::vector{false});
    EXPECT_EQ(pause, (std::vector{true, false}));

    EXPECT_FALSE(runtime->IsQuitRequested());
    // Only records the request; the runtime is still there to be asked about it.
    runtime->RequestQuit();
    EXPECT_TRUE(runtime->IsQuitRequested());
}

}  // namespace
}  // namespace Pelmora
