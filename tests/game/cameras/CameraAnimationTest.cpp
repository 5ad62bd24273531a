/*
 * Takes the menu camera through its idle sway, its settling when a run is prepared, and a fly-by
 * along waypoints that prepares the run itself. Start builds the game first, then the camera with
 * one path for itself and one for the point it looks at. The tests advance time and compare tilt,
 * position and aim with the menu pose, to which the fly-by has to return. Clamping of angles is
 * tested apart, without a scene.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/cameras/CameraAnimationController.h"
#include "game/cameras/Utils.h"
#include "game/run/RunFixture.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

constexpr Vec3 menuPosition{0, 6, -12};
constexpr Vec3 menuAngles{12, 0, 0};

class CameraAnimationTest : public EngineTest {
protected:
    // The game with its first level, the menu camera past its first frame, and a fly-by path of `waypoints` points
    // for the camera and for the point it looks at.
    void Start(int waypoints = 3) {
        RunFixture::RegisterCourse();
        game = &RunFixture::CreateGame();
        RunFrames(3);
        {
            Construction building;
            SceneObject& cameraObject = SceneObject::Create("Main Camera");
            cameraObject.Add<Camera>();
            cameraObject.GetTransform().SetPosition(menuPosition);
            cameraObject.GetTransform().SetLocalEuler(menuAngles);
            controller = &cameraObject.Add<CameraAnimationController>();
            lookAt = &SceneObject::Create("Look At").GetTransform();
            controller->trackAnimationLookAt = lookAt;
            // With three points the camera path is (0, 8, 0), (10, 8, 40), (20, 8, 80), and the
            // points looked at lie 20 further on in z, at 20, 60 and 100.
            for (int i = 0; i < waypoints; ++i) {
                Transform& own = SceneObject::Create("Camera Waypoint").GetTransform();
                own.SetPosition({float(i) * 10, 8, float(i) * 40});
                controller->trackAnimationWaypointsCamera.push_back(&own);
                Transform& seen = SceneObject::Create("Look At Waypoint").GetTransform();
                seen.SetPosition({0, 0, float(i) * 40 + 20});
                controller->trackAnimationWaypointsLookAt.push_back(&seen);
            }
        }
        RunFrames();
    }

    Transform& camera() const { return controller->GetTransform(); }
    float Tilt() const { return camera().LocalEuler().x; }
    // One minus the cosine of the angle between view and target, so 0 means an exact aim. The 1e-4
    // allowed below is about 0.8 degrees.
    float AimError() const { return 1 - Dot(camera().Forward(), Normalized(lookAt->Position() - camera().Position())); }

    GameManager* game = nullptr;
    CameraAnimationController* controller = nullptr;
    Transform* lookAt = nullptr;
};

TEST_F(CameraAnimationTest, TheMenuCameraSwaysSettlesWhenARunIsPreparedAndSwaysAgainAfterIt) {
    Start();
    RunSeconds(4);
    EXPECT_NEAR(Tilt(), menuAngles.x + 1, 0.05f);
    RunSeconds(2);
    EXPECT_NEAR(Tilt(), menuAngles.x + 0.5f, 0.1f);

    game->PrepareLevel();
    RunSeconds(0.25f);
    // Still tilted after 0.25 s but at rest after 0.5 s: the sway is eased out, not cut off.
    EXPECT_GT(Tilt(), menuAngles.x + 0.05f);
    RunSeconds(0.25f);
    EXPECT_NEAR(Tilt(), menuAngles.x, 0.01f);
    RunSeconds(3);
    EXPECT_NEAR(Tilt(), menuAngles.x, 0.01f);

    game->ResetLevel();
    RunSeconds(1);
    EXPECT_GT(Tilt(), menuAngles.x + 0.1f);
}

TEST_F(CameraAnimationTest, TheFlyByFollowsThePathsAndPreparesTheRunAtTheMenuPose) {
    Start();
    game->enableCameraTrackFlyby = true;
    // Starting away from the rest tilt makes the check of the angles at the end show a return to
    // the menu pose, not to the tilt the fly-by began with.
    RunSeconds(2);  // into the sway
    controller->InitializeTrackAnimation();
    EXPECT_EQ(camera().Position(), controller->trackAnimationWaypointsCamera.front()->Position());
    RunSeconds(1.5f);
    EXPECT_GT(camera().Position().z, 10);
    EXPECT_NEAR(AimError(), 0, 1e-4f);
    RunSeconds(1.5f);
    EXPECT_NEAR(Distance(camera().Position(), controller->trackAnimationWaypointsCamera.back()->Position()), 0, 0.01f);
    // Reaching the last waypoint after 3 s is not the end; the run is prepared during the second
    // that follows.
    EXPECT_FALSE(game->gamePrepared);

    RunSeconds(1);
    EXPECT_TRUE(game->gamePrepared);
    EXPECT_TRUE(game->cameraFlybyPlayed);
    EXPECT_NEAR(Distance(camera().Position(), menuPosition), 0, 1e-3f);
    EXPECT_NEAR(Distance(camera().LocalEuler(), menuAngles), 0, 0.01f);

    // The sway stays paused for the run.
    RunSeconds(2);
    EXPECT_NEAR(Tilt(), menuAngles.x, 0.01f);
}

TEST_F(CameraAnimationTest, AFlyByOfOneWaypointStillEnds) {
    Start(1);
    game->enableCameraTrackFlyby = true;
    controller->InitializeTrackAnimation();
    // One waypoint leaves no path to travel, yet the end has to come as it does with three: 3 s of
    // flight and 1 s more, plus a margin.
    RunSeconds(4.1f);
    EXPECT_TRUE(game->gamePrepared);
    EXPECT_NEAR(Distance(camera().Position(), menuPosition), 0, 1e-3f);
}

TEST(ClampAngleTest, KeepsAnglesWithinAnArcThatMayCrossZero) {
    struct Case {
        float angle, min, max, clamped;
    };
    // An arc with min above max runs through zero: for 340 to 20, an angle of 30 lies 10 from one
    // end and 50 from the other and becomes 20, while 300 becomes 340. Results come back as
    // positive angles within one turn, so 400 gives 40 and -10 gives 350.
    const std::vector<Case> cases{
        {30, 10, 50, 30},  {5, 10, 50, 10},   {60, 10, 50, 50},    {400, 10, 50, 40},   {350, 340, 20, 350},
        {10, 340, 20, 10}, {30, 340, 20, 20}, {300, 340, 20, 340}, {-10, -20, 20, 350},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Utils::ClampAngle(c.angle, c.min, c.max), c.clamped) << c.angle << " " << c.min << " " << c.max;
    }
}

}  // namespace
}  // namespace Pelmora
