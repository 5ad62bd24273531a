#include "framework/core/CoreInitializer.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/ConfigTools.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ExtensionMethods.h"
#include "framework/core/ReflectionUtility.h"

namespace Ambrel::Initialization {

namespace {

constexpr const char* facadeName = "Core";
constexpr const char* servicesFacadeKey = "servicesFacade";

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::shared_ptr<ServicesFacadeConfig> CoreInitializer::FacadeConfig() {
    // The node belongs to the configuration it was read from.
    if (config && (!servicesFacadeConfig || facadeConfigSource.lock() != config)) {
        servicesFacadeConfig = config->GetDeserializedPropertyTree<ServicesFacadeConfig>(servicesFacadeKey);
        facadeConfigSource = config;
    }
    return servicesFacadeConfig ? servicesFacadeConfig : std::make_shared<ServicesFacadeConfig>();
}

void CoreInitializer::InitializeLocalConfig() {
    if (config) return;
    config = Config::ConfigTools::LoadConfig();
}

void CoreInitializer::Initialize(Callback callback) {
    if (initialized) {
        Log::Warning("Core is already initialized. Cannot initialize it again until it's deinitialized.");
        return;
    }
    if (initializing) {
        Log::Warning(
            "Core is in process of initialization. Cannot Initialize it again until current initialization process "
            "fails or until it's deinitialized.");
        return;
    }
    initializing = true;
    initializationCallback = std::move(callback);
    InitializeLocalConfig();

    const auto facade = FacadeConfig();
    if (!facade->remoteConfigHandlerTypeName.empty()) {
        remoteConfigHandler =
            Utility::ReflectionUtility::CreateInstance<IRemoteConfigHandler>(facade->remoteConfigHandlerTypeName);
    }
    if (remoteConfigHandler) {
        if (facade->waitForRemoteConfig) {
            remoteConfigHandler->Initialize([this] { InitializeServices(); });
            return;
        }
        remoteConfigHandler->Initialize({});
    }
    InitializeServices();
}

void CoreInitializer::InitializeServices() {
    Exceptions::Initialize(config->GetPropertyTree("diagnostics"));
    if (!PlanServices()) {
        initializing = false;
        Pelmora::InvokeOnce(initializationCallback, false);
        return;
    }
    CreateInstances();
    currentlyInitializedServiceIndex = 0;
    InitializeSequential();
}

// Chooses the class of each role, discovers the other services, and orders them all by what they wait for. False when
// a required service is missing.
bool CoreInitializer::PlanServices() {
    std::vector<ServiceInitializer> discovered;
    std::vector<ServiceInitializer> configured;
    for (const auto& role : ServiceCatalog::Roles()) {
        std::string typeName = config->GetValue(role.info.typeKey);
        if (typeName.empty()) typeName = role.info.defaultType;
        if (typeName.empty()) continue;
        const auto* type =
            ServiceCatalog::FindType(Utility::ReflectionUtility::StripAssemblyFullyQualifiedTypeName(typeName));
        if (!type) continue;  // a role whose class is not here drops out
        configured.push_back({.type = type,
                              .identifyingName = role.info.name,
                              .publishedAs = role.info.published ? std::optional(role.interface) : std::nullopt,
                              .failsCore = role.info.failsCore,
                              .role = &role});
    }
    for (const auto& type : ServiceCatalog::Types()) {
        const auto& interfaces = type.info.interfaces;
        const bool covered =
            std::any_of(ServiceCatalog::Roles().begin(), ServiceCatalog::Roles().end(), [&](const auto& role) {
                return std::find(interfaces.begin(), interfaces.end(), role.info.name) != interfaces.end();
            });
        if (covered) continue;
        ServiceInitializer service{.type = &type, .identifyingName = type.info.name, .failsCore = type.info.failsCore};
        for (const auto& identifying : ServiceCatalog::IdentifyingInterfaces()) {
            if (std::find(interfaces.begin(), interfaces.end(), identifying.info.name) == interfaces.end()) continue;
            service.identifyingName = identifying.info.name;
            service.failsCore = identifying.info.failsCore;
            break;
        }
        discovered.push_back(std::move(service));
    }
    std::vector<ServiceInitializer> all = std::move(discovered);
    for (auto& service : configured) all.push_back(std::move(service));
    for (auto& service : all) {
        service.required = service.type->info.required;
        service.initializeAfter = service.type->info.initializeAfter;
    }

    bool failed = false;
    // Services are told apart by their place in the list: a class may serve a role and also be discovered.
    const auto find = [&all](const std::string& name) -> std::optional<std::size_t> {
        for (std::size_t index = 0; index < all.size(); ++index) {
            if (all[index].Matches(name)) return index;
        }
        return std::nullopt;
    };
    std::vector<std::vector<std::size_t>> dependencies(all.size());
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < all.size(); ++index) {
        order.push_back(index);
        std::vector<std::string> missing;
        for (const auto& name : all[index].required) {
            if (const auto match = find(name)) {
                dependencies[index].push_back(*match);
            } else {
                missing.push_back(name);
            }
        }
        for (const auto& name : all[index].initializeAfter) {
            if (const auto match = find(name)) dependencies[index].push_back(*match);
        }
        if (!missing.empty()) {
            Log::ErrorFormat(
                "Cannot Initialize Core. Following services required by '{0}' service are missing: {1}. Check Service "
                "Facade Config and / or install missing services.",
                all[index].type->info.name, Joined(missing));
            failed = true;
        }
    }
    const auto sorted = ExtensionMethods::TopologicalSort(
        order, [&dependencies](std::size_t index) { return dependencies[index]; }, true,
        [&all](std::size_t index) { return all[index].type->info.name; });
    services.clear();
    for (const std::size_t index : sorted) services.push_back(std::move(all[index]));
    return !failed;
}

void CoreInitializer::CreateInstances() {
    published.clear();
    for (std::size_t index = 0; index < services.size(); ++index) {
        ServiceInitializer& service = services[index];
        service.instance = service.type->make();
        if (service.role && !service.role->accepts(*service.instance)) {
            Exceptions::Throw(std::logic_error("'" + service.type->info.name + "' is not an implementation of '" +
                                               service.identifyingName + "'. Invalid 'Services Facade Config'."));
            service.instance.reset();
            continue;
        }
        if (auto* async = dynamic_cast<IAsyncCoreService*>(service.instance.get())) {
            const auto finish = [this, index](bool result) {
                ServiceInitializer& at = services[index];
                at.initialized = result;
                Pelmora::InvokeOnce(at.initializeCallback, result);
            };
            service.subscriptions.push_back(async->InitializationSucceeded.Subscribe([finish] { finish(true); }));
            service.subscriptions.push_back(async->InitializationFailed.Subscribe([finish] { finish(false); }));
            service.subscriptions.push_back(async->Deinitialized.Subscribe([this, index] {
                ServiceInitializer& at = services[index];
                at.initialized = false;
                Pelmora::InvokeOnce(at.deinitializeCallback);
            }));
        }
        if (service.publishedAs) published[*service.publishedAs] = service.instance;
    }
}

void CoreInitializer::InitializeSequential() {
    if (currentlyInitializedServiceIndex >= services.size()) return OnInitializationFinished(true);
    InitializeService(services[currentlyInitializedServiceIndex],
                      [this](bool result) { OnServiceInitializationFinished(result); });
}

void CoreInitializer::InitializeService(ServiceInitializer& service, std::function<void(bool)> finished) {
    if (service.initialized) return finished(true);
    if (!service.instance) return finished(false);
    if (dynamic_cast<IAsyncCoreService*>(service.instance.get())) {
        service.initializeCallback = std::move(finished);
        Log::InfoFormat("Will initialize service async: {0}", service.identifyingName);
        service.instance->Initialize();
        return;
    }
    Log::InfoFormat("Will initialize service synch: {0}", service.identifyingName);
    service.instance->Initialize();
    service.initialized = service.instance->IsInitialized();
    finished(service.initialized);
}

void CoreInitializer::OnServiceInitializationFinished(bool result) {
    const ServiceInitializer& service = services[currentlyInitializedServiceIndex];
    Log::InfoFormat("Initialize service of type '{0}'", service.type->info.name);
    const auto& ignored = FacadeConfig()->ignoredInitializationFailureTypes;
    if (!result && service.failsCore &&
        std::find(ignored.begin(), ignored.end(), service.type->info.name) == ignored.end()) {
        Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'",
                         service.type->info.name);
        return OnInitializationFinished(false);
    }
    ++currentlyInitializedServiceIndex;
    InitializeSequential();
}

void CoreInitializer::OnInitializationFinished(bool result) {
    Log::InfoFormat("'{0}' initialization finished with {1}.", facadeName, result ? "success" : "failure");
    initializing = false;
    initialized = result;
    currentlyInitializedServiceIndex = 0;
    Pelmora::InvokeOnce(initializationCallback, result);
}

void CoreInitializer::Deinitialize(bool clearServiceInstances, std::function<void()> callback) {
    if (!initialized || deinitializing) {
        Log::Warning(!initialized ? "Cannot start deinitialization process until Core is initialized."
                                  : "Core is being deinitialized. Cannot start another deinitialization process until "
                                    "current one is finished.");
        if (callback) callback();
        return;
    }
    deinitializing = true;
    clearInstancesOnFinish = clearServiceInstances;
    deinitializationCallback = std::move(callback);
    Log::InfoFormat("Deinitializing Core class of type '{0}'", facadeName);
    DeinitializeFrom(services.size());
}

// Stops the service before `count`, and then those before it, each once the one after it has stopped.
void CoreInitializer::DeinitializeFrom(std::size_t count) {
    if (count == 0) {
        if (!remoteConfigHandler) return FinishDeinitialization();
        remoteConfigHandler->Deinitialize([this] {
            remoteConfigHandler.reset();
            FinishDeinitialization();
        });
        return;
    }
    ServiceInitializer& service = services[count - 1];
    Log::InfoFormat("Deinitialize service of type '{0}'", service.type->info.name);
    const auto next = [this, count] { DeinitializeFrom(count - 1); };
    if (!service.instance) return next();
    if (dynamic_cast<IAsyncCoreService*>(service.instance.get())) {
        service.deinitializeCallback = next;
        service.instance->Deinitialize();
        return;
    }
    service.instance->Deinitialize();
    service.initialized = false;
    next();
}

void CoreInitializer::FinishDeinitialization() {
    for (auto& service : services) {
        for (const auto& subscription : service.subscriptions) subscription.Cancel();
    }
    if (clearInstancesOnFinish) published.clear();
    Exceptions::Deinitialize();
    config.reset();
    servicesFacadeConfig.reset();
    services.clear();
    initialized = false;
    deinitializing = false;
    Pelmora::InvokeOnce(deinitializationCallback);
}

}  // namespace Ambrel::Initialization
