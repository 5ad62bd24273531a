#pragma once

#include <chrono>

// How the runtime drives the wall clock.
namespace Pelmora::WallClock {

// Without a window the clock stands still but for the frames' real time and Advance.
void UseFrameTime(bool useFrameTime);
void AddFrameTime(std::chrono::microseconds duration);

}  // namespace Pelmora::WallClock
