/*
 * Times stretches of code by key: a start stores a steady clock reading in a shared map, and the
 * end with that key logs the difference and removes it, so the key can start again.
 */
#include "framework/core/Performance.h"

#include <chrono>
#include <map>

#include "framework/core/Log.h"

namespace Ambrel::Diagnostics {

namespace {

using Clock = std::chrono::steady_clock;

// One frame at sixty frames a second, as a 32-bit float.
constexpr float frameSeconds = 1.0f / 60.0f;

std::map<std::string, Clock::time_point> registeredExecutions;

}  // namespace

void Performance::StartExecution(const std::string& key) {
    // The first start stands: a repeated one leaves its time alone.
    if (registeredExecutions.contains(key)) {
        Log::InfoFormat("The key {0} already is measured. ignoring", key);
        return;
    }
    registeredExecutions[key] = Clock::now();
}

void Performance::EndExecution(const std::string& key) {
    const auto started = registeredExecutions.find(key);
    if (started == registeredExecutions.end()) {
        Log::InfoFormat("The key {0} already not being currently measured. ignoring", key);
        return;
    }
    // Read before the logging below, whose cost stays out of the result; 0.05 seconds come out as
    // about 3 frames.
    const double seconds = std::chrono::duration<double>(Clock::now() - started->second).count();
    registeredExecutions.erase(started);
    Log::InfoFormat("Execution of {0} ended. Measured time: {1}. Approx: {2} 60FPS frames", key, seconds,
                    seconds / frameSeconds);
}

}  // namespace Ambrel::Diagnostics
