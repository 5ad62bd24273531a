#pragma once

#include "app/Registry.h"
#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/ui/Interface.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "support/EngineTest.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora {

// The interface scene as the game loads it, on a phone-sized screen, in English, settled on the game screen.
class UiSceneTest : public EngineTest {
protected:
    void Boot() {
        Display::SetSize(540, 960);
        RegisterEverything();
        Localization::Start("en");
        // The level scenes are content of their own; an empty course stands in for the one the interface loads.
        for (int level = 1; level <= 4; ++level) Scenes::Register("Level" + std::to_string(level), [] {});
        Scenes::Load(ProjectConstants::sceneNameUi);
        RunSeconds(3);
    }

    static TamblinUi::PanelsManager& Navigator() { return TamblinUi::PanelsManager::Instance(); }
    static GameManager& Game() { return *GameManager::instance; }

    // Touches and releases the middle of an object, as a player does.
    void Tap(const SceneObject& object) {
        ASSERT_TRUE(Interface::IsReachable(object)) << object.name << " is covered or hidden";
        const Vec2 middle = Interface::ScreenCenter(object);
        InputFeed::PointerDown(middle);
        RunFrames();
        InputFeed::PointerUp(middle);
        RunFrames();
    }
};

}  // namespace Pelmora
