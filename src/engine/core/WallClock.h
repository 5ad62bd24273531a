#pragma once

#include <chrono>
#include <string>

// The date and the time of day. Any thread may read them.
namespace Pelmora::WallClock {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

Instant Now();

// Moves the clock on, as a night away from the game would.
void Advance(std::chrono::microseconds duration);

// `instant` in the device's time zone, written with a strftime pattern.
std::string FormatLocal(Instant instant, const char* pattern);

}  // namespace Pelmora::WallClock
