#include "app/Registry.h"

#include "engine/EngineTypes.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "framework/assets/AssetsTypes.h"
#include "framework/core/Core.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "game/run/RunTypes.h"
#include "game/settings/GameDataTypes.h"
#include "platform/desktop/DeviceFile.h"
#include "scenes/BootScene.h"
#include "scenes/SceneRegistry.h"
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
    RegisterScenesAndTemplates();
    RegisterBootScene();
}

void StartGame() {
    RegisterEverything();
    const std::string locale = Desktop::DeviceLocale();
    Culture::SetCurrent(locale);
    Localization::Start(locale);
    Ambrel::Core::SetUpWhenLoaded(bootSceneName);
    Scenes::Load(bootSceneName);
}

}  // namespace Pelmora
