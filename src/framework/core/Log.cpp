/*
 * Keeps the installed output configurations in one shared Logger and runs log lines through them.
 * The list is copy-on-write: AddConfig and RemoveConfig build a new list from a snapshot and
 * publish it under the mutex, while Write walks the snapshot it took without holding the lock.
 * Entries carry their output and their presorted categories, so that work is done once at
 * installation and not for each line. A change reads the list first and publishes later, so two
 * changes must not overlap; that is why installing belongs to one thread.
 */
#include "framework/core/Log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#include "framework/core/Logger.h"
#include "framework/core/ReflectionUtility.h"

namespace Ambrel::FilteredLogger {

namespace {

// The configuration that stands when nothing else is installed: everything to the engine console.
class DefaultOutputConfig : public ILoggerOutputConfig {
public:
    const std::vector<CategoryConfig>* Categories() const override { return nullptr; }
    SeverityMask TypeFilter() const override { return everySeverity; }
    std::string OutputProviderType() const override { return std::string(engineConsoleOutputType); }
    bool DisableBuiltInOutput() const override { return false; }
};

}  // namespace

}  // namespace Ambrel::FilteredLogger

namespace Ambrel {

namespace {

using namespace FilteredLogger;
using Configurations = std::vector<std::shared_ptr<const OutputConfiguration>>;

// The installed configurations. Workers log while the main thread installs, so each change publishes a new list and
// a line works on the list it took.
struct Logger {
    std::mutex mutex;
    std::shared_ptr<const Configurations> configurations;
    // Made once and kept for the logger's whole life, so that RemoveConfig can put the same entry
    // back and AddConfig can find it in the list by pointer.
    std::shared_ptr<const OutputConfiguration> builtIn;
    std::shared_ptr<const OutputConfiguration> defaultConfiguration;
    // False until the first change to the list; up to then the CanDisplayLog that takes no config
    // answers true.
    bool defaultChosen = false;
    std::atomic<bool> autogenerateCategories = true;

    Logger() {
        auto made = std::make_shared<OutputConfiguration>();
        made->config = std::make_shared<DefaultOutputConfig>();
        made->output = std::make_shared<EngineConsoleOutput>();
        builtIn = made;
        configurations = std::make_shared<Configurations>(Configurations{builtIn});
    }

    std::shared_ptr<const Configurations> Snapshot() {
        std::lock_guard lock(mutex);
        return configurations;
    }

    // Call with the mutex held, since logging threads read the fields set here. The first entry in
    // list order that replaces the built-in output wins; with none, the built-in entry is the
    // default even when other configurations stand beside it.
    void ChooseDefault(const Configurations& list) {
        defaultChosen = true;
        defaultConfiguration = builtIn;
        for (const auto& installed : list) {
            if (installed->config->DisableBuiltInOutput()) {
                defaultConfiguration = installed;
                break;
            }
        }
    }
};

Logger& TheLogger() {
    static Logger logger;
    return logger;
}

// An installed configuration with the same type name lends its output, so both write to one
// object. Reflection is asked only for names other than the two known ones.
std::shared_ptr<ILoggerOutput> MakeOutput(const std::string& type, const Configurations& installed) {
    for (const auto& configuration : installed) {
        if (configuration->config->OutputProviderType() == type) return configuration->output;
    }
    if (type == engineConsoleOutputType) return std::make_shared<EngineConsoleOutput>();
    if (type == processConsoleOutputType) return std::make_shared<ConsoleOutput>();
    return Utility::ReflectionUtility::CreateInstance<ILoggerOutput>(type);
}

// Orders the categories deepest first and drops repeated names, with one warning that lists them.
std::vector<CategoryConfig> SortCategories(const ILoggerOutputConfig& config) {
    std::vector<CategoryConfig> sorted;
    std::vector<std::string> duplicates;
    if (const auto* categories = config.Categories()) {
        for (const CategoryConfig& category : *categories) {
            // The first entry of a name is kept with its settings, so the order in which
            // Categories() lists them decides between duplicates.
            const bool seen = std::any_of(sorted.begin(), sorted.end(), [&](const CategoryConfig& kept) {
                return kept.category == category.category;
            });
            if (!seen) {
                sorted.push_back(category);
            } else if (std::find(duplicates.begin(), duplicates.end(), category.category) == duplicates.end()) {
                duplicates.push_back(category.category);
            }
        }
    }
    // Depth is the number of dots: "Ambrel" has 0, "Ambrel.Privacy" 1,
    // "Ambrel.Privacy.ConsentService" 2. The filter stops at the first match, so the most specific
    // category has to come first.
    const auto depth = [](const CategoryConfig& category) {
        return std::count(category.category.begin(), category.category.end(), '.');
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const CategoryConfig& a, const CategoryConfig& b) { return depth(a) > depth(b); });
    if (!duplicates.empty()) {
        std::string warning = "Output config '" + Utility::ReflectionUtility::NameOf(typeid(config)) +
                              "' contains duplicate categories:\n";
        for (const auto& name : duplicates) warning += name + "\n";
        warning +=
            "First found category will be used and duplicates will be removed. Remove duplicates from config to get "
            "rid of this warning.";
        // Log::Warning takes the mutex through Snapshot, so this function must not be called with
        // it held. The new configuration is not published yet, so the warning goes to those
        // installed before it.
        Log::Warning(warning);
    }
    return sorted;
}

const OutputConfiguration* FindInstalled(const Configurations& list, const ILoggerOutputConfig* config) {
    for (const auto& installed : list) {
        if (installed->config.get() == config) return installed.get();
    }
    return nullptr;
}

}  // namespace

bool Log::AutogenerateCategories() {
    return TheLogger().autogenerateCategories;
}

void Log::SetAutogenerateCategories(bool on) {
    TheLogger().autogenerateCategories = on;
}

void Log::AddConfig(std::shared_ptr<const ILoggerOutputConfig> config) {
    if (!config) return;
    Logger& logger = TheLogger();
    const auto current = logger.Snapshot();
    if (FindInstalled(*current, config.get())) {
        Warning("You are trying to load already loaded config.");
        return;
    }
    auto installed = std::make_shared<OutputConfiguration>();
    installed->config = config;
    installed->output = MakeOutput(config->OutputProviderType(), *current);
    installed->sortedCategories = SortCategories(*config);
    installed->hasCategories = config->Categories() != nullptr && !config->Categories()->empty();

    auto next = std::make_shared<Configurations>(*current);
    // Does nothing when an earlier configuration already pushed the built-in entry out.
    if (config->DisableBuiltInOutput()) std::erase(*next, logger.builtIn);
    next->push_back(installed);
    std::lock_guard lock(logger.mutex);
    logger.configurations = next;
    logger.ChooseDefault(*next);
}

void Log::RemoveConfig(const ILoggerOutputConfig* config) {
    Logger& logger = TheLogger();
    const auto current = logger.Snapshot();
    if (!FindInstalled(*current, config)) return;
    auto next = std::make_shared<Configurations>();
    for (const auto& installed : *current) {
        if (installed->config.get() != config) next->push_back(installed);
    }
    // Removing the last configuration that replaced the built-in output brings that output back.
    // If the list held one replacing entry, `next` is empty here, both flags are false and the
    // built-in entry is inserted; if another replacing entry remains, nothing is.
    const bool replacing = std::any_of(next->begin(), next->end(),
                                       [](const auto& installed) { return installed->config->DisableBuiltInOutput(); });
    const bool hasBuiltIn = std::find(next->begin(), next->end(), logger.builtIn) != next->end();
    if (!replacing && !hasBuiltIn) next->insert(next->begin(), logger.builtIn);
    std::lock_guard lock(logger.mutex);
    logger.configurations = next;
    logger.ChooseDefault(*next);
}

bool Log::CanDisplayLog(Severity severity, Priority priority, SourceLocation where) {
    Logger& logger = TheLogger();
    std::shared_ptr<const OutputConfiguration> chosen;
    {
        // The lock covers only the copy of the pointer, which then keeps the entry alive while the
        // filter runs without the lock.
        std::lock_guard lock(logger.mutex);
        if (!logger.defaultChosen) return true;
        chosen = logger.defaultConfiguration;
    }
    std::optional<std::vector<std::string>> categories;
    return FilteredLogger::CanDisplayLog(chosen.get(), priority, severity, categories, where.function_name());
}

bool Log::CanDisplayLog(const ILoggerOutputConfig& config, Severity severity, Priority priority, SourceLocation where) {
    const auto current = TheLogger().Snapshot();
    const OutputConfiguration* installed = FindInstalled(*current, &config);
    if (!installed) return false;
    std::optional<std::vector<std::string>> categories;
    return FilteredLogger::CanDisplayLog(installed, priority, severity, categories, where.function_name());
}

void Log::Write(Severity severity, Priority priority, const Builder& message, std::vector<std::string> categories,
                SourceLocation where) {
    const auto current = TheLogger().Snapshot();
    std::optional<std::vector<std::string>> lineCategories;
    // An unset list means "not worked out yet": the first configuration that needs categories
    // fills it from the function name, and later ones in the loop reuse it. Given categories are
    // completed here instead, because the filter adds nothing to a list that is already set.
    if (!categories.empty()) {
        if (AutogenerateCategories()) {
            for (auto& generated : CategoriesOf(where.function_name())) categories.push_back(std::move(generated));
        }
        lineCategories = std::move(categories);
    }
    for (const auto& installed : *current) {
        if (!FilteredLogger::CanDisplayLog(installed.get(), priority, severity, lineCategories,
                                           where.function_name())) {
            continue;
        }
        // The message is built anew for each entry that shows the line, so a builder with side
        // effects repeats them. An entry without an output is passed over before anything is
        // built.
        if (installed->output) installed->output->Log(message(), priority, severity);
    }
}

void Log::Write(Severity severity, Priority priority, const Located<std::string_view>& message) {
    Write(
        severity, priority, [&] { return std::string(message.value); }, {}, message.where);
}

void Log::Write(Severity severity, Priority priority, const Located<Builder>& builder) {
    // A null builder gives an empty line; calling it would throw std::bad_function_call.
    Write(
        severity, priority, [&] { return builder.value ? builder.value() : std::string(); }, {}, builder.where);
}

}  // namespace Ambrel
