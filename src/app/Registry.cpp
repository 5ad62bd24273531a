#include "app/Registry.h"

#include "engine/EngineTypes.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "game/effects/PresentationTypes.h"
#include "game/settings/GameDataTypes.h"

namespace Pelmora {

void RegisterEverything() {
    RegisterEngineTypes();
    Ambrel::RegisterFrameworkCoreTypes();
    RegisterGameDataTypes();
    RegisterPresentationTypes();
}

}  // namespace Pelmora
