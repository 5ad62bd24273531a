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
}

}  // namespace Pelmora

namespace Pelmora {

namespace {

constexpr const char* bootScene = "Boot";

}  // namespace

void StartGame() {
    RegisterEverything();
    const std::string locale = Desktop::DeviceLocale();
    Culture::SetCurrent(locale);
    Localization::Start(locale);
    Core::SetUpWhenLoaded(bootScene);
    Scenes::Load(bootScene);
}

}  // namespace Pelmora
