#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Log.h"

namespace Ambrel::FilteredLogger {

// One installed output configuration: its config, the output that it writes to, and its categories deepest first.
struct OutputConfiguration {
    std::shared_ptr<const ILoggerOutputConfig> config;
    std::shared_ptr<ILoggerOutput> output;
    std::vector<CategoryConfig> sortedCategories;
    bool hasCategories = false;
};

// Whether one configuration shows a line. `categories` is filled on first need, from `functionName`.
bool CanDisplayLog(const OutputConfiguration* configuration, Priority priority, Severity severity,
                   std::optional<std::vector<std::string>>& categories, std::string_view functionName);

// The two outputs.
class EngineConsoleOutput : public ILoggerOutput {
public:
    void Log(std::string_view message, Priority priority, Severity severity) override;
};

class ConsoleOutput : public ILoggerOutput {
public:
    void Log(std::string_view message, Priority priority, Severity severity) override;
};

}  // namespace Ambrel::FilteredLogger
