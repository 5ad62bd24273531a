#include <cstdio>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/cameras/FollowTarget.h"
#include "game/levels/LevelManager.h"
#include "game/run/RunFixture.h"

namespace Pelmora {
namespace {

// Looks through the run camera at every frame: is the player's car in the picture, and is the camera clear of the
// scenery?
class CameraWatch : public Component {
public:
    Ref<Camera> camera;
    int frames = 0;
    int carOutOfView = 0;
    int insideScenery = 0;

protected:
    void OnFrame() override {
        const GameManager* game = GameManager::instance.Get();
        if (!camera || !game || !game->gameStarted || !game->playerTransform) return;
        ++frames;
        const Vec3 onScreen = camera->WorldToScreenPoint(game->playerTransform->Position());
        const Vec2 size = camera->PixelSize();
        if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.y < 0 || onScreen.x > size.x || onScreen.y > size.y) {
            ++carOutOfView;
        }
        const Vec3 at = camera->GetTransform().Position();
        if (!Physics::OverlapSphere(at, camera->nearClip, {Layer::Default, Layer::Ground}).empty()) ++insideScenery;
    }
};

class RunCameraTest : public EngineTest {};

TEST_F(RunCameraTest, TheCameraKeepsTheCarInViewAndStaysOutOfTheGroundFromStartToRest) {
    RunFixture::RegisterCourse();
    GameManager& game = RunFixture::CreateGame();
    RunFrames(3);
    ASSERT_TRUE(LevelManager::instance);

    // The run camera stands behind and above the player's start place, looking down the course, as a level places it.
    const Vec3 place = LevelManager::instance->places.at(std::size_t(game.placeForPlayer))->Position();
    SceneObject& cameraObject = SceneObject::Create("Run Camera");
    cameraObject.GetTransform().SetPosition(place + Vec3(0, 4.5f, -9));
    cameraObject.GetTransform().SetLocalEuler({15, 0, 0});
    Camera& camera = cameraObject.Add<Camera>();
    cameraObject.Add<FollowTarget>();
    CameraWatch& watch = SceneObject::Create("Watch").Add<CameraWatch>();
    watch.camera = &camera;

    const RunFixture::RunResult run = RunFixture::DriveRun(*runtime, game, {});
    ASSERT_TRUE(run.landed);
    std::printf("%d frames watched\n", watch.frames);
    EXPECT_GT(watch.frames, 600);
    EXPECT_EQ(watch.carOutOfView, 0);
    EXPECT_EQ(watch.insideScenery, 0);
    EXPECT_TRUE(FollowTarget::instance->rotateTowards) << "the camera circles the car at rest";
}

}  // namespace
}  // namespace Pelmora
