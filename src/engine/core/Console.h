#pragma once

#include <functional>
#include <string_view>

// The engine's console: lines on standard error. Any thread may write.
namespace Pelmora::Console {

enum class Level { Info, Warning, Error };
using Output = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
inline void Info(std::string_view line) {
    Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Level::Error, line);
}

// Sends the lines to `output`, one at a time; an empty one means standard error again.
void Redirect(Output output);

}  // namespace Pelmora::Console
