/*
 * Checks the wall clock, the fixture's own timing, what outlasts a restart, and console output
 * from several threads. The fixture-based tests drive the engine through RunFrames, RunSeconds,
 * RunUntil and Restart, then compare the clocks with the time that should have passed. The two
 * plain tests need no runtime.
 */
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/Display.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using namespace std::chrono_literals;
using ClockTest = EngineTest;

TEST_F(ClockTest, WithoutAWindowTheWallClockMovesOnlyWithTheFramesAndWhenAdvanced) {
    const auto start = WallClock::Now();
    // Real time passes here but no frame runs, so the clock must read exactly the same afterwards.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(WallClock::Now(), start);

    RunSeconds(2);
    EXPECT_NEAR(std::chrono::duration<double>(WallClock::Now() - start).count(), 2.0, 1e-3);

    WallClock::Advance(24h);
    Restart();  // the night away lasts through a restart
    // 2 s of frames plus 24 h (86400 s) makes 86402 s, still measured from the start before the
    // restart.
    EXPECT_NEAR(std::chrono::duration<double>(WallClock::Now() - start).count(), 86402.0, 1e-3);
}

TEST_F(ClockTest, WithAWindowTheWallClockFollowsTheSystem) {
    auto options = Options();
    options.headless = false;
    Restart(options);
    const auto before = std::chrono::system_clock::now();
    const auto now = WallClock::Now();
    EXPECT_LT(std::chrono::abs(now - before), 1s);
    RunFrames(1);  // a frame moves nothing
    EXPECT_LT(std::chrono::abs(WallClock::Now() - std::chrono::system_clock::now()), 1s);
}

TEST(WallClockTest, FormatsInTheLocalZone) {
    setenv("TZ", "UTC", 1);
    tzset();
    const WallClock::Instant instant{std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + 5h + 6min};
    EXPECT_EQ(WallClock::FormatLocal(instant, "%Y-%m-%d %H:%M"), "2026-03-04 05:06");
}

TEST_F(ClockTest, TheFixtureRunsAtTrueSpeedWhenAsked) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(RunUntil([] { return Time::RealNow() >= 0.2; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    // A condition that never holds makes RunUntil give up at its limit, here 0.1 s, and return
    // false.
    EXPECT_FALSE(RunUntil([] { return false; }, 0.1f));
}

TEST_F(ClockTest, DataFolderAndDisplayStandThroughARestart) {
    std::ofstream(dataFolder / "kept.txt") << "kept";
    // The argument is the new seed; the data folder must stay the same one, with its contents.
    Restart(3);
    EXPECT_EQ(runtime->Options().seed, 3u);
    EXPECT_EQ(runtime->Options().dataFolder, dataFolder.Path());
    EXPECT_TRUE(std::ifstream(dataFolder / "kept.txt").good());

    EXPECT_EQ(Display::Size(), Vec2(540, 960));
    Display::SetSize(1080, 1920);
    EXPECT_EQ(Display::Size(), Vec2(1080, 1920));
}

TEST(ConsoleTest, LinesFromEveryThreadReachTheRedirectedOutputWhole) {
    std::vector<std::string> lines;
    // The callback appends to a plain vector without a lock, so the count below holds only if
    // Console calls it for one line at a time.
    Console::Redirect([&](Console::Level level, std::string_view line) {
        lines.push_back(std::string(level == Console::Level::Error ? "E " : "I ") + std::string(line));
    });
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) Console::Info("a line from a thread");
        });
    }
    for (auto& thread : threads) thread.join();
    Console::Error("broken");
    // The callback refers to the local `lines`, so it is replaced before that vector goes away.
    Console::Redirect({});

    // 4 threads times 50 lines, plus the one error.
    ASSERT_EQ(lines.size(), 201u);
    EXPECT_EQ(lines.front(), "I a line from a thread");
    EXPECT_EQ(lines.back(), "E broken");
}

}  // namespace
}  // namespace Pelmora
