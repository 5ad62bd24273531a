#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Format.h"

namespace Ambrel::FilteredLogger {

// A mask of severities; a filter lets a line through when they share a bit.
enum class Severity : std::uint32_t { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };
using SeverityMask = std::uint32_t;
inline constexpr SeverityMask everySeverity = 0x7FFFFFFF;
using Priority = std::uint32_t;

// What one category of lines may show. A category is a dotted name: a namespace, a type, or a type and a function.
struct CategoryConfig {
    std::string category;
    SeverityMask logTypeFilter = everySeverity;
    Priority minimumPriority = 0;
    bool readOnlyCategory = false;

    static SeverityMask EvaluateSeverityFilter(bool logInfo, bool logWarning, bool logError);

    template <class Fields>
    void Describe(Fields& fields) {
        fields("category", category);
        fields("logTypeFilter", logTypeFilter);
        fields("minimumPriority", minimumPriority);
        fields("readOnlyCategory", readOnlyCategory);
    }
};

// Where lines go. An output is made by its registered type name and may be shared by several configurations.
class ILoggerOutput {
public:
    virtual ~ILoggerOutput() = default;
    virtual void Log(std::string_view message, Priority priority, Severity severity) = 0;
};

// What an output configuration offers: which lines reach which output.
class ILoggerOutputConfig {
public:
    virtual ~ILoggerOutputConfig() = default;
    // None means every category passes.
    virtual const std::vector<CategoryConfig>* Categories() const = 0;
    virtual SeverityMask TypeFilter() const = 0;
    // The registered type name of the output.
    virtual std::string OutputProviderType() const = 0;
    virtual bool DisableBuiltInOutput() const = 0;
};

// The type names of the two outputs.
inline constexpr std::string_view engineConsoleOutputType = "Ambrel.FilteredLogger.Output.EngineConsoleOutput";
inline constexpr std::string_view processConsoleOutputType = "Ambrel.FilteredLogger.Output.ConsoleOutput";

}  // namespace Ambrel::FilteredLogger

namespace Ambrel {

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
// Where a compiler's library lacks it: the function's plain name only.
struct SourceLocation {
    static constexpr SourceLocation current(const char* function = __builtin_FUNCTION()) { return {function}; }
    constexpr const char* function_name() const { return function; }
    const char* function = "";
};
#endif

// A value that carries the place in the code it was written at, so that a line's categories come from its caller.
template <class T>
struct Located {
    template <class U>
    requires std::constructible_from<T, const U&> Located(const U& value,
                                                          SourceLocation where = SourceLocation::current())
        : value(value), where(where) {}

    T value;
    SourceLocation where;
};

// The framework's logger. Each line has a severity, a priority (0 unless given) and the categories of the function
// that wrote it; each installed output configuration decides whether it shows the line. Any thread may log.
class Log {
public:
    using Severity = FilteredLogger::Severity;
    using Priority = FilteredLogger::Priority;
    using Builder = std::function<std::string()>;

    static void Info(Located<std::string_view> message, Priority priority = 0) {
        Write(Severity::Info, priority, message);
    }
    static void Warning(Located<std::string_view> message, Priority priority = 0) {
        Write(Severity::Warning, priority, message);
    }
    static void Error(Located<std::string_view> message, Priority priority = 0) {
        Write(Severity::Error, priority, message);
    }

    // The builder runs only for outputs that show the line.
    static void Info(Located<Builder> builder, Priority priority = 0) { Write(Severity::Info, priority, builder); }
    static void Warning(Located<Builder> builder, Priority priority = 0) {
        Write(Severity::Warning, priority, builder);
    }
    static void Error(Located<Builder> builder, Priority priority = 0) { Write(Severity::Error, priority, builder); }

    // "{0}" and its kin are filled in only for outputs that show the line.
    template <class... Args>
    static void InfoFormat(Located<std::string_view> format, const Args&... args) {
        WriteFormat(Severity::Info, 0, format, args...);
    }
    template <class... Args>
    static void WarningFormat(Located<std::string_view> format, const Args&... args) {
        WriteFormat(Severity::Warning, 0, format, args...);
    }
    template <class... Args>
    static void ErrorFormat(Located<std::string_view> format, const Args&... args) {
        WriteFormat(Severity::Error, 0, format, args...);
    }
    template <class... Args>
    static void InfoFormat(Priority priority, Located<std::string_view> format, const Args&... args) {
        WriteFormat(Severity::Info, priority, format, args...);
    }
    template <class... Args>
    static void WarningFormat(Priority priority, Located<std::string_view> format, const Args&... args) {
        WriteFormat(Severity::Warning, priority, format, args...);
    }
    template <class... Args>
    static void ErrorFormat(Priority priority, Located<std::string_view> format, const Args&... args) {
        WriteFormat(Severity::Error, priority, format, args...);
    }

    // Whether lines without categories are given those of their caller. On at start.
    static bool AutogenerateCategories();
    static void SetAutogenerateCategories(bool on);

    // Installs or removes an output configuration; the caller keeps it alive while it is installed. Main thread.
    static void AddConfig(std::shared_ptr<const FilteredLogger::ILoggerOutputConfig> config);
    static void RemoveConfig(const FilteredLogger::ILoggerOutputConfig* config);

    // Decided on the default configuration: the first installed one that replaces the built-in output, else that.
    static bool CanDisplayLog(Severity severity, Priority priority = 0,
                              SourceLocation where = SourceLocation::current());
    // Decided on the installed configuration made from `config`; false when it is not installed.
    static bool CanDisplayLog(const FilteredLogger::ILoggerOutputConfig& config, Severity severity,
                              Priority priority = 0, SourceLocation where = SourceLocation::current());

    // Writes one line whose categories are given; the generated ones follow them.
    static void Write(Severity severity, Priority priority, const Builder& message, std::vector<std::string> categories,
                      SourceLocation where);

    // The dotted categories of the function at `where`, outermost first: "Ambrel", "Ambrel.Privacy",
    // "Ambrel.Privacy.ConsentService", "Ambrel.Privacy.ConsentService.Initialize".
    static std::vector<std::string> CategoriesOf(std::string_view functionName);

private:
    static void Write(Severity severity, Priority priority, const Located<std::string_view>& message);
    static void Write(Severity severity, Priority priority, const Located<Builder>& builder);

    template <class... Args>
    static void WriteFormat(Severity severity, Priority priority, const Located<std::string_view>& format,
                            const Args&... args) {
        Write(
            severity, priority, [&] { return Utility::Format(format.value, args...); }, {}, format.where);
    }
};

}  // namespace Ambrel
