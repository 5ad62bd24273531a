/*
 * Keeps the "logger" node installed in Log for as long as the service runs. Install fetches the
 * node, or makes one with default settings when there is no configuration, brings its output names
 * to the full form and subscribes to its updates. Log reads the merged category list from the node
 * at installation, so an update has to remove the node and install it again.
 */
#include "framework/core/LoggerConfiguratorService.h"

#include "framework/core/Core.h"

namespace Ambrel::FilteredLoggerConfigurator {

namespace {

// The console output's name in the older form, without the framework's namespace in front.
constexpr std::string_view frameworkPrefix = "Ambrel.";

}  // namespace

const std::vector<FilteredLogger::CategoryConfig>* LoggerConfiguratorConfigNode::Categories() const {
    if (!categoriesGathered) {
        // The order sets precedence, since the logger keeps the first of two equal names:
        // predefined categories win over custom ones, and those over groups. The merged copy
        // stands until an external update clears the flag.
        allCategories = predefinedCategories.categories;
        allCategories.insert(allCategories.end(), customCategories.begin(), customCategories.end());
        for (const auto& group : groupedCategories) {
            allCategories.insert(allCategories.end(), group.categories.begin(), group.categories.end());
        }
        categoriesGathered = true;
    }
    return &allCategories;
}

bool LoggerConfiguratorConfigNode::Validate() {
    const std::string_view shortName = FilteredLogger::engineConsoleOutputType.substr(frameworkPrefix.size());
    for (BuildFilterSettings* settings :
         {&releaseBuildFilterSettings, &devBuildFilterSettings, &editorFilterSettings}) {
        if (settings->outputType == shortName)
            settings->outputType = std::string(FilteredLogger::engineConsoleOutputType);
    }
    return false;
}

void LoggerConfiguratorService::OnInitialize(std::function<void(bool)> finished) {
    Install();
    finished(true);
}

void LoggerConfiguratorService::Install() {
    const auto config = Core::Config();
    node = config ? config->GetDeserializedPropertyTree<LoggerConfiguratorConfigNode>(LoggerConfiguratorConfigNode::key)
                  : std::make_shared<LoggerConfiguratorConfigNode>();
    node->Validate();
    // A patch changes the node in place; installing it again sorts its categories anew.
    updates = node->UpdatedExternally.Subscribe([this] {
        // Removal has to come first, because AddConfig refuses a config that is already installed.
        Log::RemoveConfig(node.get());
        InstallNode();
    });
    InstallNode();
}

void LoggerConfiguratorService::InstallNode() {
    Log::SetAutogenerateCategories(node->releaseBuildFilterSettings.autogenerateCategories);
    Log::AddConfig(node);
}

void LoggerConfiguratorService::OnDeinitialize(std::function<void()> done) {
    if (node) {
        // Cancelled before the removal, so that no later update can install the node again. The
        // node is null when Install never ran.
        updates.Cancel();
        Log::RemoveConfig(node.get());
    }
    Log::SetAutogenerateCategories(true);
    done();
}

}  // namespace Ambrel::FilteredLoggerConfigurator
