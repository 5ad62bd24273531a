#include "engine/core/Console.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace Pelmora::Console {
namespace {

// Recursive, so that an output may itself write a line.
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}

Output& CurrentOutput() {
    static Output output;
    return output;
}

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "Warning: ";
        case Level::Error: return "Error: ";
        case Level::Info: break;
    }
    return "";
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::lock_guard guard(Lock());
    // A copy, so that the output may redirect the console while it runs.
    if (const Output output = CurrentOutput()) {
        output(level, line);
        return;
    }
    std::string text(Prefix(level));
    text.append(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Redirect(Output output) {
    const std::lock_guard guard(Lock());
    CurrentOutput() = std::move(output);
}

}  // namespace Pelmora::Console
