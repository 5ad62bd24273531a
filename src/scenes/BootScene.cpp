/*
 * Registers the boot scene as a function, so its layout loads when run.
 */
#include "scenes/BootScene.h"

#include "engine/scene/Layout.h"
#include "engine/scene/Scenes.h"

namespace Pelmora {

void RegisterBootScene() {
    Scenes::Register(bootSceneName, [] { Layout::Load("scenes/boot.json"); });
}

}  // namespace Pelmora
