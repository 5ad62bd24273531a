#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/CoreService.h"
#include "framework/core/ServiceCatalog.h"

namespace Ambrel::Initialization {

// A remote source of configuration patches, chosen by type name in "servicesFacade".
class IRemoteConfigHandler {
public:
    virtual ~IRemoteConfigHandler() = default;
    // `configDownloaded` runs once the handler has what it waits for; it may be empty.
    virtual void Initialize(std::function<void()> configDownloaded) = 0;
    virtual void Deinitialize(std::function<void()> done) = 0;
};

// The "servicesFacade" node.
struct ServicesFacadeConfig : Config::ConfigNode {
    bool initializeCoreAutomatically = false;
    std::string remoteConfigHandlerTypeName;
    bool waitForRemoteConfig = false;
    std::string coreInitScenePath;
    std::vector<std::string> ignoredInitializationFailureTypes;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("initializeCoreAutomatically", initializeCoreAutomatically);
        fields("remoteConfigHandlerTypeName", remoteConfigHandlerTypeName);
        fields("waitForRemoteConfig", waitForRemoteConfig);
        fields("coreInitScenePath", coreInitScenePath);
        fields("ignoredInitializationFailureTypes", ignoredInitializationFailureTypes);
    }
};

// One service of the run: which class serves it, what it waits for, and its instance.
struct ServiceInitializer {
    const ServiceCatalog::Type* type = nullptr;
    std::string identifyingName;                 // the role or identifying interface, else the class itself
    std::optional<std::type_index> publishedAs;  // the role whose Core accessor gives the instance
    bool failsCore = false;
    std::vector<std::string> required;
    std::vector<std::string> initializeAfter;
    std::shared_ptr<ICoreService> instance;
    bool initialized = false;
    std::vector<Pelmora::Subscription> subscriptions;
    const ServiceCatalog::Role* role = nullptr;
    std::function<void(bool)> initializeCallback;
    std::function<void()> deinitializeCallback;

    bool Matches(const std::string& name) const { return name == type->info.name || name == identifyingName; }
};

// The whole run over every service, for Core. Main thread only.
class CoreInitializer {
public:
    using Callback = std::function<void(bool)>;

    void Initialize(Callback callback);
    void Deinitialize(bool clearServiceInstances, std::function<void()> callback);
    void InitializeLocalConfig();

    bool IsInitialized() const { return initialized; }
    bool IsInitializing() const { return initializing; }
    bool IsDeinitializing() const { return deinitializing; }

    std::shared_ptr<Config::Config> config;
    std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler;
    std::vector<ServiceInitializer> services;
    std::map<std::type_index, std::shared_ptr<ICoreService>> published;

    std::shared_ptr<ServicesFacadeConfig> FacadeConfig();

private:
    void InitializeServices();
    bool PlanServices();
    void CreateInstances();
    void InitializeSequential();
    void InitializeService(ServiceInitializer& service, std::function<void(bool)> finished);
    void OnServiceInitializationFinished(bool result);
    void OnInitializationFinished(bool result);
    void DeinitializeFrom(std::size_t count);
    void FinishDeinitialization();

    Callback initializationCallback;
    std::function<void()> deinitializationCallback;
    std::size_t currentlyInitializedServiceIndex = 0;
    bool clearInstancesOnFinish = false;
    std::shared_ptr<ServicesFacadeConfig> servicesFacadeConfig;
    std::weak_ptr<Config::Config> facadeConfigSource;
    bool initialized = false;
    bool initializing = false;
    bool deinitializing = false;
};

}  // namespace Ambrel::Initialization
