#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Event.h"
#include "framework/core/CoreService.h"

namespace Ambrel {
class IFrameHostService;
class IActivityService;
namespace Assets {
class IAssetsService;
}
namespace Input {
class IInputService;
}
namespace Logging {
class ILoggerConfiguratorService;
}
namespace Config {
class Config;
}
namespace Initialization {
class IRemoteConfigHandler;
class CoreInitializer;
}  // namespace Initialization

// The framework's service facade. It loads the configuration, chooses, orders and starts the services of the
// ServiceCatalog one at a time, publishes them and stops them again in reverse order. Main thread only.
class Core {
public:
    using Callback = std::function<void(bool)>;

    // What the app calls once the boot scene's objects exist: records the main thread, loads the configuration and,
    // when "servicesFacade" sets `initializeCoreAutomatically`, initializes.
    static void SetUp();
    // Runs SetUp once the scene of that name has been loaded and its objects created.
    static void SetUpWhenLoaded(const std::string& bootSceneName);

    // The callback receives the overall result. Ignored while initialized or initializing.
    static void Initialize(Callback callback = {});
    static void Deinitialize(std::function<void()> callback = {});
    static void ShutDown(bool clearServiceInstances, std::function<void()> callback = {});

    static bool IsInitialized();
    static bool IsInitializing();
    static bool IsDeinitializing();
    static bool IsShuttingDown();

    // The running instance for a role, or none: the first service, in initialization order, that is a T.
    template <class T>
    static std::shared_ptr<T> GetService() {
        for (const auto& service : Services()) {
            if (auto match = std::dynamic_pointer_cast<T>(service)) return match;
        }
        return nullptr;
    }

    // The configuration, once loaded.
    static std::shared_ptr<Ambrel::Config::Config> Config();
    static std::shared_ptr<Ambrel::Initialization::IRemoteConfigHandler> RemoteConfigHandler();

    // The published instance of each role, or none. A template so that the role's header is needed only by callers.
    template <class T = Ambrel::IFrameHostService>
    static std::shared_ptr<T> FrameHost() {
        return Published<T>();
    }
    template <class T = Ambrel::IActivityService>
    static std::shared_ptr<T> Activity() {
        return Published<T>();
    }
    template <class T = Ambrel::Input::IInputService>
    static std::shared_ptr<T> Input() {
        return Published<T>();
    }
    template <class T = Ambrel::Assets::IAssetsService>
    static std::shared_ptr<T> Assets() {
        return Published<T>();
    }
    template <class T = Ambrel::Logging::ILoggerConfiguratorService>
    static std::shared_ptr<T> LoggerConfigurator() {
        return Published<T>();
    }

    static Pelmora::Event<> WillInitialize;
    static Pelmora::Event<> InitializationSucceeded;
    static Pelmora::Event<> InitializationFailed;
    static Pelmora::Event<> WillDeinitialize;
    static Pelmora::Event<> Deinitialized;

    static Ambrel::Initialization::CoreInitializer& Initializer();

private:
    template <class T>
    static std::shared_ptr<T> Published() {
        return std::dynamic_pointer_cast<T>(PublishedAs(typeid(T)));
    }
    static std::shared_ptr<Ambrel::ICoreService> PublishedAs(std::type_index role);
    static std::vector<std::shared_ptr<Ambrel::ICoreService>> Services();
};

}  // namespace Ambrel
