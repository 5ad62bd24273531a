#include "framework/core/FrameworkCoreTypes.h"

#include "framework/core/FrameHostService.h"
#include "framework/core/LoggerConfiguratorService.h"
#include "framework/core/ServiceCatalog.h"
#include "framework/core/SmallServices.h"

namespace Ambrel {

namespace {

constexpr const char* activityRole = "Ambrel.IActivityService";
constexpr const char* frameHostRole = "Ambrel.IFrameHostService";
constexpr const char* loggerConfiguratorRole = "Ambrel.Logging.ILoggerConfiguratorService";
constexpr const char* inputRole = "Ambrel.Input.IInputService";
// Roles that the activity service waits for where they exist.
constexpr const char* stateRole = "Ambrel.States.IStateService";
constexpr const char* uiRole = "Ambrel.UI.IUIService";

}  // namespace

void RegisterFrameworkCoreTypes() {
    ServiceCatalog::AddRole<IActivityService>({.name = activityRole,
                                               .typeKey = "servicesFacade/servicesConfig/activityModuleType",
                                               .defaultType = "Ambrel.ActivityService",
                                               .failsCore = true});
    ServiceCatalog::AddRole<IFrameHostService>({.name = frameHostRole,
                                                .typeKey = "servicesFacade/servicesConfig/frameHostServiceType",
                                                .defaultType = "Ambrel.Host.FrameHostService",
                                                .failsCore = true});
    ServiceCatalog::AddRole<Logging::ILoggerConfiguratorService>(
        {.name = loggerConfiguratorRole,
         .typeKey = "servicesFacade/servicesConfig/loggerConfiguratorServiceType",
         .defaultType = "Ambrel.FilteredLoggerConfigurator.LoggerConfiguratorService",
         .failsCore = true});
    ServiceCatalog::AddRole<Input::IInputService>({.name = inputRole,
                                                   .typeKey = "servicesFacade/servicesConfig/inputServiceType",
                                                   .defaultType = "Ambrel.Input.InputService",
                                                   .failsCore = true});

    ServiceCatalog::AddType<FilteredLoggerConfigurator::LoggerConfiguratorService>(
        {.name = "Ambrel.FilteredLoggerConfigurator.LoggerConfiguratorService",
         .interfaces = {loggerConfiguratorRole}});
    ServiceCatalog::AddType<FrameHostService>({.name = "Ambrel.Host.FrameHostService",
                                               .interfaces = {frameHostRole},
                                               .initializeAfter = {loggerConfiguratorRole}});
    ServiceCatalog::AddType<Input::InputService>(
        {.name = "Ambrel.Input.InputService", .interfaces = {inputRole}, .initializeAfter = {loggerConfiguratorRole}});
    ServiceCatalog::AddType<ActivityService>({.name = "Ambrel.ActivityService",
                                              .interfaces = {activityRole},
                                              .initializeAfter = {loggerConfiguratorRole, stateRole, uiRole}});
}

}  // namespace Ambrel
