/*
 * Reads and sets the access time of a file, converting between the system's seconds and
 * nanoseconds and the microseconds used here; failures come back as an empty result or false.
 */
#include "engine/io/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace Pelmora::FileTimes {

std::optional<WallClock::Instant> LastAccess(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    const auto since =
        std::chrono::seconds(status.st_atim.tv_sec) +
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::nanoseconds(status.st_atim.tv_nsec));
    return WallClock::Instant(std::chrono::duration_cast<std::chrono::microseconds>(since));
}

bool SetLastAccess(const std::string& path, WallClock::Instant instant) {
    const auto since = instant.time_since_epoch();
    // Rounds down rather than towards zero, because tv_nsec must not be negative. An instant 0.25
    // s before the epoch becomes -1 s and 750000000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    const timespec times[2] = {
        {.tv_sec = seconds.count(),
         .tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count()},
        {.tv_sec = 0, .tv_nsec = UTIME_OMIT},  // the time it was written stays
    };
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace Pelmora::FileTimes
