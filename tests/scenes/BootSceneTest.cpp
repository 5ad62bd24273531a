/*
 * Boots with a UI scene of one object and checks what is loaded, the frame rate, the time scale
 * and the camera a few frames later.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/run/RunTypes.h"
#include "scenes/BootScene.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using BootTest = EngineTest;

TEST_F(BootTest, TheBootSceneLoadsTheInterfaceBesideItselfAndSwitchesItsCameraOff) {
    RegisterEngineTypes();
    RegisterRunTypes();
    Scenes::Register("UI", [] { SceneObject::Create("Interface"); });
    RegisterBootScene();
    // Starting at half speed makes the later check for scale 1 meaningful.
    Time::SetScale(0.5f);
    ASSERT_TRUE(Scenes::Load(bootSceneName));
    RunFrames(3);
    EXPECT_TRUE(Scenes::IsLoaded("UI"));
    EXPECT_TRUE(Scenes::IsLoaded(bootSceneName));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Scenes::Find("cameraInit"), nullptr) << "switched off";
}

}  // namespace
}  // namespace Pelmora
