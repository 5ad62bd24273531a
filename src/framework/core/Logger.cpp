/*
 * Decides whether a configuration shows a line, writes lines to the two consoles and derives
 * categories from a function's name. CanDisplayLog checks the severity mask first and turns to
 * categories only when the configuration has some, calling CategoriesOf at that point. The caller
 * passes the same optional list for one configuration after another, so a line's function name is
 * parsed at most once.
 */
#include "framework/core/Logger.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Console.h"

namespace Ambrel::FilteredLogger {

namespace {

bool Shares(Severity severity, SeverityMask mask) {
    return (static_cast<SeverityMask>(severity) & mask) != 0;
}

}  // namespace

SeverityMask CategoryConfig::EvaluateSeverityFilter(bool logInfo, bool logWarning, bool logError) {
    // The bits are those of Severity: info and error without warning give 1 | 4 = 5.
    return (logInfo ? 1u : 0u) | (logWarning ? 2u : 0u) | (logError ? 4u : 0u);
}

bool CanDisplayLog(const OutputConfiguration* configuration, Priority priority, Severity severity,
                   std::optional<std::vector<std::string>>& categories, std::string_view functionName) {
    if (!configuration) return true;
    if (!Shares(severity, configuration->config->TypeFilter())) return false;
    if (!configuration->hasCategories) return true;
    if (!categories) {
        // Set even when generation is off, so that the next configuration finds an empty list and
        // does not start again.
        categories.emplace();
        if (Log::AutogenerateCategories()) *categories = Log::CategoriesOf(functionName);
    }
    if (categories->empty()) return true;
    // The first match decides alone, whether it passes or refuses the line. With "Ambrel" at
    // minimum priority 5 and "Ambrel.Privacy" at 0, a line of priority 0 from
    // Ambrel.Privacy.ConsentService meets "Ambrel.Privacy" first and is shown.
    for (const CategoryConfig& category : configuration->sortedCategories) {
        if (std::find(categories->begin(), categories->end(), category.category) != categories->end()) {
            return Shares(severity, category.logTypeFilter) && priority >= category.minimumPriority;
        }
    }
    // A line whose categories are not configured passes, having met the severity mask above.
    return true;
}

void EngineConsoleOutput::Log(std::string_view message, Priority, Severity severity) {
    switch (severity) {
        case Severity::Info: return Pelmora::Console::Info(message);
        case Severity::Warning: return Pelmora::Console::Warning(message);
        case Severity::Error: return Pelmora::Console::Error(message);
        default: return;
    }
}

void ConsoleOutput::Log(std::string_view message, Priority, Severity severity) {
    if (severity != Severity::Info && severity != Severity::Warning && severity != Severity::Error) return;
    std::string line(message);
    line += '\n';
    // One call for text and newline keeps lines from several threads whole.
    std::fputs(line.c_str(), stdout);
}

}  // namespace Ambrel::FilteredLogger

namespace Ambrel {

std::vector<std::string> Log::CategoriesOf(std::string_view functionName) {
    // "void Ambrel::Privacy::ConsentService::Initialize(int)": the qualified name ends at the parameter list and begins
    // after the return type. Template arguments are left out.
    std::size_t end = functionName.size();
    int depth = 0;
    for (std::size_t at = 0; at < functionName.size(); ++at) {
        const char c = functionName[at];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == '(' && depth == 0) {
            end = at;
            break;
        }
    }
    std::size_t begin = 0;
    depth = 0;
    // Scans backwards, so the last separator outside template arguments counts: "std::map<int,
    // int> Ambrel::Log::Get" begins at "Ambrel".
    for (std::size_t at = end; at-- > 0;) {
        const char c = functionName[at];
        if (c == '>') ++depth;
        if (c == '<') --depth;
        if ((c == ' ' || c == '*' || c == '&') && depth == 0) {
            begin = at + 1;
            break;
        }
    }
    std::string name;
    depth = 0;
    for (std::size_t at = begin; at < end; ++at) {
        const char c = functionName[at];
        // '<' counts before the append and '>' after it, so the brackets go with their contents:
        // "Located<int>::Get" becomes "Located::Get".
        if (c == '<') ++depth;
        if (depth == 0) name += c;
        if (c == '>') --depth;
    }
    std::vector<std::string> categories;
    std::string path;
    std::size_t from = 0;
    while (from <= name.size()) {
        std::size_t separator = name.find("::", from);
        if (separator == std::string::npos) separator = name.size();
        const std::string part = name.substr(from, separator - from);
        // Skipped parts add no level: "Ambrel::{anonymous}::Run" gives "Ambrel" and "Ambrel.Run".
        if (!part.empty() && part.front() != '{' && part.front() != '(') {
            path += path.empty() ? part : "." + part;
            categories.push_back(path);
        }
        from = separator + 2;
    }
    return categories;
}

}  // namespace Ambrel
