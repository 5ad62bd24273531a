#include "app/Registry.h"

#include "engine/EngineTypes.h"
#include "framework/core/FrameworkCoreTypes.h"

namespace Pelmora {

void RegisterEverything() {
    RegisterEngineTypes();
    Ambrel::RegisterFrameworkCoreTypes();
}

}  // namespace Pelmora
