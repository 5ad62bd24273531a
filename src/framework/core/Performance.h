#pragma once

#include <string>

namespace Ambrel::Diagnostics {

// A stopwatch by key, for measuring stretches of code in the log. Main thread.
class Performance {
public:
    static void StartExecution(const std::string& key);
    // Logs the time since the start, in seconds and in frames of a sixtieth of a second.
    static void EndExecution(const std::string& key);
};

}  // namespace Ambrel::Diagnostics
