/*
 * Prepares the program's named types and its desktop services, then asks for the first scene.
 * StartGame is the way in and calls RegisterEverything itself, before any load, since data files
 * refer to components by name. It needs a standing Runtime.
 */
#include "app/Registry.h"

#include "engine/EngineTypes.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "framework/assets/AssetsTypes.h"
#include "framework/consent/ConsentTypes.h"
#include "framework/core/Core.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/crosspromo/CrossPromoRegistry.h"
#include "game/effects/PresentationTypes.h"
#include "game/run/RunTypes.h"
#include "game/settings/GameDataTypes.h"
#include "platform/desktop/DesktopAdvertisingIdentifier.h"
#include "platform/desktop/DesktopApps.h"
#include "platform/desktop/DesktopPrivacyPopup.h"
#include "platform/desktop/DesktopWebViews.h"
#include "platform/desktop/DeviceFile.h"
#include "platform/desktop/ads/TestAds.h"
#include "scenes/BootScene.h"
#include "scenes/SceneRegistry.h"
#include "ui/game/UiScene.h"
#include "ui/toolkit/ToolkitTypes.h"

namespace Pelmora {

void RegisterEverything() {
    RegisterEngineTypes();
    Ambrel::RegisterFrameworkCoreTypes();
    Ambrel::Assets::RegisterAssetsTypes();
    Ambrel::Privacy::RegisterConsentTypes();
    Ambrel::CrossPromo::RegisterCrossPromoTypes();
    RegisterGameDataTypes();
    RegisterRunTypes();
    TamblinUi::RegisterToolkitTypes();
    RegisterUiScene();
    RegisterPresentationTypes();
    RegisterScenesAndTemplates();
    RegisterBootScene();
    Desktop::InstallTestAds();
}

void StartGame() {
    RegisterEverything();
    // Read once, so that number formats and the chosen language start from the same locale.
    const std::string locale = Desktop::DeviceLocale();
    Culture::SetCurrent(locale);
    Localization::Start(locale);
    Desktop::InstallPrivacyPopup();
    Desktop::InstallAdvertisingIdentifier();
    Desktop::RegisterDesktopApps();
    Desktop::RegisterDesktopWebViews();
    // The core is given the boot scene's name before that scene is asked for, so its set-up is
    // already arranged when the load begins.
    Ambrel::Core::SetUpWhenLoaded(bootSceneName);
    Scenes::Load(bootSceneName);
}

}  // namespace Pelmora
