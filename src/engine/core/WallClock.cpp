/*
 * Computes the date from a base and an offset. The base is the system clock or, in frame time, the
 * moment the state was made plus the frame time added so far; the offset is what Advance has added
 * up. The counters are atomic, because Now may be called from any thread.
 */
#include "engine/core/WallClock.h"

#include <atomic>
#include <ctime>

#include "engine/core/WallClockHost.h"

namespace Pelmora::WallClock {
namespace {

using std::chrono::microseconds;

// The clock lasts as long as the process, so that a game started again in a test finds the days it skipped.
struct ClockState {
    const Instant start = std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
    std::atomic<bool> useFrameTime = true;
    std::atomic<std::int64_t> frameTime = 0;  // microseconds
    std::atomic<std::int64_t> advanced = 0;   // microseconds
};

ClockState& State() {
    // Made on the first call, which also fixes `start`; the language makes that first call safe
    // from several threads.
    static ClockState state;
    return state;
}

}  // namespace

Instant Now() {
    auto& state = State();
    const Instant base = state.useFrameTime
                             ? state.start + microseconds(state.frameTime)
                             : std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
    // Advance counts in both modes. With a start at 12:00:00, one second of frames and an Advance
    // of eight hours, the clock reads 20:00:01.
    return base + microseconds(state.advanced);
}

void Advance(microseconds duration) {
    State().advanced += duration.count();
}

std::string FormatLocal(Instant instant, const char* pattern) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    // Fills a buffer of the caller's, where plain localtime would share one between threads.
    localtime_r(&seconds, &local);
    char text[256];
    // Gives 0 when the text does not fit in the 256 bytes, and the result is then empty.
    const std::size_t length = std::strftime(text, sizeof text, pattern, &local);
    return std::string(text, length);
}

void UseFrameTime(bool useFrameTime) {
    State().useFrameTime = useFrameTime;
}

void AddFrameTime(microseconds duration) {
    State().frameTime += duration.count();
}

}  // namespace Pelmora::WallClock
