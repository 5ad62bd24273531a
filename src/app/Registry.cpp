#include "app/Registry.h"

#include "engine/EngineTypes.h"
#include "framework/assets/AssetsTypes.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "game/effects/PresentationTypes.h"
#include "game/run/RunTypes.h"
#include "game/settings/GameDataTypes.h"
#include "ui/game/UiScene.h"
#include "ui/toolkit/ToolkitTypes.h"

namespace Pelmora {

void RegisterEverything() {
    RegisterEngineTypes();
    Ambrel::RegisterFrameworkCoreTypes();
    Ambrel::Assets::RegisterAssetsTypes();
    RegisterGameDataTypes();
    RegisterRunTypes();
    TamblinUi::RegisterToolkitTypes();
    RegisterUiScene();
    RegisterPresentationTypes();
}

}  // namespace Pelmora
