#include "app/Registry.h"

#include "engine/EngineTypes.h"
#include "game/settings/GameDataTypes.h"

namespace Pelmora {

void RegisterEverything() {
    RegisterEngineTypes();
    RegisterGameDataTypes();
}

}  // namespace Pelmora
