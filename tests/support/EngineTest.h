#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/TemporaryFolder.h"

namespace Pelmora {

// A running engine without a window, on an empty data folder. The test fails if game code threw during it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Frames of a sixtieth of a second, on the virtual clock.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    // Runs frames at about their true pace, for other threads' sake. False if the time ran out.
    bool RunUntil(const std::function<bool()>& condition, float realSeconds = 20);

    // Quits, and starts again on the same data folder.
    void Restart(std::uint64_t seed = 1);
    void Restart(const RuntimeOptions& options);
    void Quit();

    // Without a window, on this test's data folder.
    RuntimeOptions Options(std::uint64_t seed = 1) const;

    // How many console lines have contained `text`.
    int LogCount(std::string_view text) const;
    bool Logged(std::string_view text) const { return LogCount(text) > 0; }

    TemporaryFolder dataFolder;
    std::unique_ptr<Runtime> runtime;
    int expectedFaults = 0;

private:
    int faultsSoFar = 0;  // of the runtimes that have quit
    mutable std::mutex logMutex;
    std::vector<std::string> log;
};

}  // namespace Pelmora
