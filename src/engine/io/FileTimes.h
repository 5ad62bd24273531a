#pragma once

#include <optional>
#include <string>

#include "engine/core/WallClock.h"

// When a file was last read, by its full path. Any thread may use these.
namespace Pelmora::FileTimes {

std::optional<WallClock::Instant> LastAccess(const std::string& path);

// Records a read that the system may not have, as with file systems mounted to skip that. False when the file cannot
// be changed.
bool SetLastAccess(const std::string& path, WallClock::Instant instant);

}  // namespace Pelmora::FileTimes
