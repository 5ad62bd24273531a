#include "framework/core/Core.h"

#include "engine/scene/Scenes.h"
#include "framework/core/CoreInitializer.h"
#include "framework/core/FileUtility.h"
#include "framework/core/ThreadUtility.h"

namespace Ambrel {

using Initialization::CoreInitializer;

namespace {

bool shuttingDown = false;
bool deinitializing = false;

}  // namespace

Pelmora::Event<> Core::WillInitialize;
Pelmora::Event<> Core::InitializationSucceeded;
Pelmora::Event<> Core::InitializationFailed;
Pelmora::Event<> Core::WillDeinitialize;
Pelmora::Event<> Core::Deinitialized;

CoreInitializer& Core::Initializer() {
    static CoreInitializer initializer;
    return initializer;
}

void Core::SetUp() {
    Ambrel::Utility::ThreadUtility::SetMainThreadId();
    Ambrel::Host::Application::CacheRuntimeValues();
    Initializer().InitializeLocalConfig();
    if (Initializer().FacadeConfig()->initializeCoreAutomatically) Initialize();
}

void Core::SetUpWhenLoaded(const std::string& bootSceneName) {
    static Pelmora::Subscription waiting;
    waiting = Pelmora::Scenes::Loaded().Subscribe([bootSceneName](const std::string& loaded) {
        if (loaded != bootSceneName) return;
        waiting.Cancel();
        SetUp();
    });
}

void Core::Initialize(Callback callback) {
    CoreInitializer& initializer = Initializer();
    if (initializer.IsInitialized() || initializer.IsInitializing()) return;
    WillInitialize.Raise();
    initializer.InitializeLocalConfig();
    const std::string scene = initializer.FacadeConfig()->coreInitScenePath;
    if (!scene.empty()) Pelmora::Scenes::Load(scene);
    initializer.Initialize([scene, callback = std::move(callback)](bool result) {
        if (!scene.empty()) Pelmora::Scenes::Unload(scene);
        (result ? InitializationSucceeded : InitializationFailed).Raise();
        if (callback) callback(result);
    });
}

void Core::Deinitialize(std::function<void()> callback) {
    WillDeinitialize.Raise();
    deinitializing = true;
    Initializer().Deinitialize(false, [callback = std::move(callback)] {
        deinitializing = false;
        Deinitialized.Raise();
        if (callback) callback();
    });
}

void Core::ShutDown(bool clearServiceInstances, std::function<void()> callback) {
    shuttingDown = true;
    WillDeinitialize.Raise();
    deinitializing = true;
    Initializer().Deinitialize(clearServiceInstances, [callback = std::move(callback)] {
        deinitializing = false;
        shuttingDown = false;
        Deinitialized.Raise();
        if (callback) callback();
    });
}

bool Core::IsInitialized() {
    return Initializer().IsInitialized();
}

bool Core::IsInitializing() {
    return Initializer().IsInitializing();
}

bool Core::IsDeinitializing() {
    return deinitializing;
}

bool Core::IsShuttingDown() {
    return shuttingDown;
}

std::shared_ptr<Ambrel::Config::Config> Core::Config() {
    return Initializer().config;
}

std::shared_ptr<Ambrel::Initialization::IRemoteConfigHandler> Core::RemoteConfigHandler() {
    return Initializer().remoteConfigHandler;
}

std::shared_ptr<Ambrel::ICoreService> Core::PublishedAs(std::type_index role) {
    const auto& published = Initializer().published;
    const auto found = published.find(role);
    return found == published.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Ambrel::ICoreService>> Core::Services() {
    std::vector<std::shared_ptr<Ambrel::ICoreService>> instances;
    for (const auto& service : Initializer().services) {
        if (service.instance) instances.push_back(service.instance);
    }
    return instances;
}

}  // namespace Ambrel
