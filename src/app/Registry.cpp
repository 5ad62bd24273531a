#include "app/Registry.h"

#include "engine/EngineTypes.h"
#include "framework/assets/AssetsTypes.h"
#include "framework/core/FrameworkCoreTypes.h"

namespace Pelmora {

void RegisterEverything() {
    RegisterEngineTypes();
    Ambrel::RegisterFrameworkCoreTypes();
    Ambrel::Assets::RegisterAssetsTypes();
}

}  // namespace Pelmora
