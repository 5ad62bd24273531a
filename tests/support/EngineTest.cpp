/*
 * Runs a headless engine for a test and collects its console lines and faults. The console is
 * redirected before the runtime is created, so startup lines are caught too. RunFrames and
 * RunSeconds advance by fixed steps of 1/60 s, while RunUntil follows the real clock, for work
 * that frames alone do not finish.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/core/Console.h"

namespace Pelmora {
namespace {

constexpr double frameSeconds = 1.0 / 60;

}  // namespace

EngineTest::EngineTest() {
    Console::Redirect([this](Console::Level level, std::string_view line) {
        {
            // Guards just the list, which LogCount reads under the same lock; printing happens
            // outside it.
            const std::lock_guard guard(logMutex);
            log.emplace_back(line);
        }
        // Still shown, so that a failing test explains itself.
        const char* prefix = level == Console::Level::Error     ? "Error: "
                             : level == Console::Level::Warning ? "Warning: "
                                                                : "";
        // A string_view need not end in a zero, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
    });
    runtime = std::make_unique<Runtime>(Options());
}

EngineTest::~EngineTest() {
    // Must come before the comparison, because Quit adds the last runtime's faults to the sum.
    Quit();
    EXPECT_EQ(faultsSoFar, expectedFaults) << "faults reported by game code";
    // Released last, since the redirect uses this fixture's log and the runtime may still write
    // while it shuts down.
    Console::Redirect({});
}

RuntimeOptions EngineTest::Options(std::uint64_t seed) const {
    return {.dataFolder = dataFolder.Path(), .seed = seed, .developer = false, .headless = true};
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime->RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    // A little less than a whole frame is forgiven, so that 0.5 s is thirty frames and not thirty-one.
    RunFrames(int(std::ceil(seconds / frameSeconds - 1e-3)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<float>(realSeconds);
    auto last = Clock::now();
    while (!condition()) {
        // Checked after the condition, so a condition that is met late still counts as met.
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_until(last + std::chrono::duration<double>(frameSeconds));
        const auto now = Clock::now();
        runtime->RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return true;
}

void EngineTest::Restart(std::uint64_t seed) {
    Restart(Options(seed));
}

void EngineTest::Restart(const RuntimeOptions& options) {
    // The old runtime is gone, and its faults are counted, before the new one starts.
    Quit();
    runtime = std::make_unique<Runtime>(options);
}

void EngineTest::Quit() {
    if (!runtime) return;
    faultsSoFar += runtime->FaultCount();
    runtime.reset();
}

int EngineTest::LogCount(std::string_view text) const {
    const std::lock_guard guard(logMutex);
    int count = 0;
    // Adds one per line that contains the text, however often it occurs in that line.
    for (const auto& line : log) count += line.find(text) != std::string::npos;
    return count;
}

}  // namespace Pelmora
