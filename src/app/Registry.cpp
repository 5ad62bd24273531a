#include "app/Registry.h"

#include "engine/EngineTypes.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "game/settings/GameDataTypes.h"
#include "scenes/SceneRegistry.h"

namespace Pelmora {

void RegisterEverything() {
    RegisterEngineTypes();
    Ambrel::RegisterFrameworkCoreTypes();
    RegisterGameDataTypes();
    RegisterScenesAndTemplates();
}

}  // namespace Pelmora
