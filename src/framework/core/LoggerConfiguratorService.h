#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/CoreService.h"
#include "framework/core/Log.h"

namespace Ambrel::FilteredLoggerConfigurator {

// What one kind of build shows: through which output, which severities, and whether categories are generated.
struct BuildFilterSettings {
    std::string outputType = std::string(FilteredLogger::engineConsoleOutputType);
    FilteredLogger::SeverityMask typeFilter = FilteredLogger::everySeverity;
    bool autogenerateCategories = true;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("outputType", outputType);
        fields("typeFilter", typeFilter);
        fields("autogenerateCategories", autogenerateCategories);
    }
};

struct CategoryGroup {
    bool disableNameChanges = true;
    bool disableCategoriesChanges = false;
    std::string name;
    std::vector<FilteredLogger::CategoryConfig> categories;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("disableNameChanges", disableNameChanges);
        fields("disableCategoriesChanges", disableCategoriesChanges);
        fields("name", name);
        fields("categories", categories);
    }
};

// The configuration node "logger". As an output configuration it answers with the release settings, and it
// replaces the built-in output.
class LoggerConfiguratorConfigNode : public Config::ConfigNode, public FilteredLogger::ILoggerOutputConfig {
public:
    static constexpr const char* key = "logger";

    BuildFilterSettings releaseBuildFilterSettings;
    BuildFilterSettings devBuildFilterSettings;
    BuildFilterSettings editorFilterSettings;
    CategoryGroup predefinedCategories{.disableCategoriesChanges = true, .name = "Predefined Categories"};
    std::vector<FilteredLogger::CategoryConfig> customCategories;
    std::vector<CategoryGroup> groupedCategories;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("releaseBuildFilterSettings", releaseBuildFilterSettings);
        fields("devBuildFilterSettings", devBuildFilterSettings);
        fields("editorFilterSettings", editorFilterSettings);
        fields("predefinedCategories", predefinedCategories);
        fields("customCategories", customCategories);
        fields("groupedCategories", groupedCategories);
    }

    const std::vector<FilteredLogger::CategoryConfig>* Categories() const override;
    FilteredLogger::SeverityMask TypeFilter() const override { return releaseBuildFilterSettings.typeFilter; }
    std::string OutputProviderType() const override { return releaseBuildFilterSettings.outputType; }
    bool DisableBuiltInOutput() const override { return true; }

    // Rewrites output type names of the older short form to their full names.
    bool Validate() override;

protected:
    void OnContentExternallyUpdated() override { categoriesGathered = false; }

private:
    mutable std::vector<FilteredLogger::CategoryConfig> allCategories;
    mutable bool categoriesGathered = false;
};

}  // namespace Ambrel::FilteredLoggerConfigurator

namespace Ambrel::Logging {

class ILoggerConfiguratorService : public virtual ICoreService {};

}  // namespace Ambrel::Logging

namespace Ambrel::FilteredLoggerConfigurator {

// Installs the "logger" node as the logger's output configuration, and again after each patch that changes it.
class LoggerConfiguratorService : public AsyncCoreService, public Logging::ILoggerConfiguratorService {
public:
    const std::shared_ptr<LoggerConfiguratorConfigNode>& LoggerOutputConfig() const { return node; }

protected:
    void OnInitialize(std::function<void(bool)> finished) override;
    void OnDeinitialize(std::function<void()> done) override;

private:
    void Install();
    void InstallNode();

    std::shared_ptr<LoggerConfiguratorConfigNode> node;
    Pelmora::Subscription updates;
};

}  // namespace Ambrel::FilteredLoggerConfigurator
