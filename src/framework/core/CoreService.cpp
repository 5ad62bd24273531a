#include "framework/core/CoreService.h"

#include "framework/core/Log.h"
#include "framework/core/ServiceCatalog.h"

namespace Ambrel {

void CoreService::Initialize() {
    if (initialized) {
        Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                           ServiceCatalog::NameOf(*this));
        return;
    }
    OnInitialize();
    initialized = true;
}

void CoreService::Deinitialize() {
    if (!initialized) {
        Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                           ServiceCatalog::NameOf(*this));
        return;
    }
    OnDeinitialize();
    initialized = false;
}

void AsyncCoreService::Initialize() {
    if (initialized) {
        Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                           ServiceCatalog::NameOf(*this));
        return;
    }
    WillInitialize.Raise();
    OnInitialize([this, life = Lifetime()](bool result) {
        if (life.expired()) return;
        initialized = result;
        (result ? InitializationSucceeded : InitializationFailed).Raise();
    });
}

void AsyncCoreService::Deinitialize() {
    if (!initialized) {
        Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                           ServiceCatalog::NameOf(*this));
        initialized = false;
        Deinitialized.Raise();
        return;
    }
    WillDeinitialize.Raise();
    OnDeinitialize([this, life = Lifetime()] {
        if (life.expired()) return;
        initialized = false;
        Deinitialized.Raise();
    });
}

}  // namespace Ambrel
