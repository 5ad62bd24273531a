#include "app/Registry.h"

#include "engine/EngineTypes.h"

namespace Pelmora {

void RegisterEverything() {
    RegisterEngineTypes();
}

}  // namespace Pelmora
