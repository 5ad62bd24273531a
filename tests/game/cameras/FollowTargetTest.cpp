/*
 * Checks how the run camera keeps to its car: moving along with it, chasing it, circling it,
 * staying clear of scenery and shaking on boosts and landings. Start places camera and car and
 * then sets the target; the tests switch on a mode through the public flags, move the car and run
 * frames. Tests that go through several setups quit and restart the engine between them, because
 * each Start builds a new scene. The last test covers a marker that follows its car without
 * turning.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/cameras/ConstrainRotation.h"
#include "game/cameras/FollowTarget.h"
#include "game/levels/LevelManager.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

constexpr float tolerance = 1e-4f;

class FollowTargetTest : public EngineTest {
protected:
    // The run camera at `cameraAt`, looking along +z, following a car at `carAt`.
    void Start(Vec3 cameraAt, Vec3 carAt) {
        {
            Construction building;
            SceneObject& cameraObject = SceneObject::Create("Run Camera");
            cameraObject.Add<Camera>();
            follow = &cameraObject.Add<FollowTarget>();
            car = &SceneObject::Create("Car").GetTransform();
        }
        // Both are placed before SetTarget, so the camera takes on its target from the starting
        // pose, the one OnRestart is later expected to bring back.
        camera().SetPosition(cameraAt);
        car->SetPosition(carAt);
        RunFrames();
        follow->SetTarget(*car);
    }

    // A static box of scenery.
    static void Wall(Vec3 center, Vec3 size) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.GetTransform().SetPosition(center);
        wall.Add<BoxCollider>().SetSize(size);
    }

    Transform& camera() const { return follow->GetTransform(); }
    float DistanceToCar() const { return Distance(camera().Position(), car->Position()); }
    // Radians between where the camera looks and where the car is.
    float AimError() const {
        const Vec3 toCar = Normalized(car->Position() - camera().Position());
        // Rounding can lift the dot product of two unit vectors slightly above 1, where acos gives
        // NaN, hence the cap.
        return std::acos(std::min(1.f, Dot(camera().Forward(), toCar)));
    }

    FollowTarget* follow = nullptr;
    Transform* car = nullptr;
};

TEST_F(FollowTargetTest, WithoutChaseOrOrbitTheCameraMovesExactlyAsTheCarDoes) {
    Start({0, 4, -8}, {0, 0, 0});
    const Quat rotation = camera().Rotation();
    // The moves include a drop, a sidestep, standing still and a jump of 30 in one frame. The
    // camera has a single frame to match each, so any smoothing or lag would show.
    const std::vector<Vec3> moves{{0, 0, 1.5f}, {0, -0.4f, 2}, {0.3f, 0, 0}, {0, 0, 0}, {0, 2, 30}};
    for (const Vec3& move : moves) {
        const Vec3 before = camera().Position();
        car->SetPosition(car->Position() + move);
        RunFrames();
        const Vec3 moved = camera().Position() - before;
        EXPECT_NEAR(moved.x, move.x, tolerance);
        EXPECT_NEAR(moved.y, move.y, tolerance);
        EXPECT_NEAR(moved.z, move.z, tolerance);
    }
    EXPECT_EQ(camera().Rotation(), rotation);
}

TEST_F(FollowTargetTest, OrbitCirclesACarWithinTheBandAtItsSpeed) {
    Start({0, 0, -6.5f}, {0, 0, 0});
    follow->rotateTowards = true;
    // The car stands at the origin, so the camera's position is also its offset from the car, and
    // atan2 gives its bearing around it.
    const float before = std::atan2(camera().Position().x, camera().Position().z);
    RunSeconds(1);
    const float after = std::atan2(camera().Position().x, camera().Position().z);
    EXPECT_NEAR(std::abs(Degrees(after - before)), follow->rotateSpeed, 0.5f);
    // The camera still looks at the car, as it did before, from as far.
    EXPECT_NEAR(AimError(), 0, 1e-3f);
    EXPECT_NEAR(DistanceToCar(), 6.5f, 1e-3f);
}

TEST_F(FollowTargetTest, ChaseAndOrbitCloseInOnAFarCarAndTurnToIt) {
    for (const bool orbit : {false, true}) {
        // The camera starts about 22.4 away and, looking along +z, about 0.47 radians off. More
        // than 1 of that distance has to go in the first second, whether by orbit or by chase.
        Start({10, 2, -20}, {0, 0, 0});
        follow->rotateTowards = orbit;
        follow->moveChange = !orbit;
        const float distance = DistanceToCar();
        const float aim = AimError();
        RunSeconds(1);
        EXPECT_LT(DistanceToCar(), distance - 1) << orbit;
        EXPECT_LT(AimError(), aim) << orbit;
        RunSeconds(10);
        EXPECT_LT(DistanceToCar(), follow->distanceLimit + 1.5f) << orbit;
        Quit();
        Restart();
    }
}

TEST_F(FollowTargetTest, TheCameraNeverStaysInsideTheScenery) {
    struct Case {
        Vec3 center;
        Vec3 size;
    };
    // A wall between the car and the camera, and the ground of a downhill slope rising behind the car.
    const std::vector<Case> sceneries{{{0, 3, -5}, {10, 10, 1}}, {{0, 0, -10}, {20, 8, 6}}};
    // The first box spans z -5.5 to -4.5 and cuts the line from car to camera. The second reaches
    // up to y 4 between z -13 and -7, so the camera at (0, 3, -10) starts inside it.
    for (const Case& scenery : sceneries) {
        Start({0, 3, -10}, {0, 5, 0});
        Wall(scenery.center, scenery.size);
        car->SetPosition({0, 5, 0.5f});
        RunFrames();
        EXPECT_TRUE(Physics::OverlapSphere(camera().Position(), 0.2f).empty());
        // The view is tested from a point 1 above the car, with a ray that ends at the camera, so
        // scenery behind the camera doesn't count.
        const Vec3 eye = car->Position() + Vec3(0, 1, 0);
        const Vec3 toCamera = camera().Position() - eye;
        EXPECT_FALSE(Physics::Raycast(eye, toCamera, Length(toCamera)));
        Quit();
        Restart();
    }
}

TEST_F(FollowTargetTest, RestartPutsTheCameraBackAndRemovingTheTargetStopsIt) {
    Start({1, 4, -8}, {0, 0, 0});
    const Vec3 position = camera().Position();
    const Quat rotation = camera().Rotation();
    // Chasing a car that has moved away takes the camera off its first pose, so that OnRestart has
    // something to undo.
    follow->moveChange = true;
    car->SetPosition({5, 0, 40});
    RunSeconds(1);
    follow->OnRestart();
    EXPECT_EQ(camera().Position(), position);
    EXPECT_EQ(camera().Rotation(), rotation);

    follow->RemoveTarget();
    EXPECT_FALSE(follow->targetIsSet || follow->moveChange || follow->rotateTowards);
    car->SetPosition({0, 0, 80});
    RunFrames();
    EXPECT_EQ(camera().Position(), position);
}

TEST_F(FollowTargetTest, ALandingShakeEndsABoostShakeAndNoBoostShakeInterruptsEither) {
    Start({0, 4, -8}, {0, 0, 0});
    follow->ShakeCameraBoost();
    EXPECT_TRUE(Tweens::IsTweening("tweenCameraShakeBoost"));
    follow->OnLanding();
    EXPECT_FALSE(Tweens::IsTweening("tweenCameraShakeBoost"));
    EXPECT_TRUE(Tweens::IsTweening("tweenCameraShakeLanding"));
    // While the landing shake runs, a boost shake is refused, not queued.
    follow->ShakeCameraBoost();
    EXPECT_FALSE(Tweens::IsTweening("tweenCameraShakeBoost"));

    RunSeconds(0.5f);
    EXPECT_FALSE(Tweens::IsTweening("tweenCameraShakeLanding"));
    follow->ShakeCameraBoost();
    // IsTweening can't tell one shake from two of the same name, so the count has to show that the
    // second call adds none.
    const int running = Tweens::Count();
    follow->ShakeCameraBoost();  // the next physics step, while the first still trembles
    EXPECT_EQ(Tweens::Count(), running);
    RunSeconds(0.2f);
    EXPECT_FALSE(Tweens::IsTweening("tweenCameraShakeBoost"));
}

TEST_F(FollowTargetTest, AnUprightMarkerFollowsItsCarWithoutTurningAndJoinsTheLevel) {
    ConstrainRotation* marker = nullptr;
    Transform* carBody = nullptr;
    LevelManager* level = nullptr;
    {
        Construction building;
        level = &SceneObject::Create("Level").Add<LevelManager>();
        SceneObject& carObject = SceneObject::Create("Car");
        carObject.GetTransform().SetPosition({1, 0, 5});
        carBody = &carObject.GetTransform();
        // The tag hangs two levels below the car and would turn with it if it stayed there; in the
        // first frame the marker has to move it under the level.
        SceneObject& tag = SceneObject::Create("Tag", &SceneObject::Create("Canvas", &carObject));
        tag.GetTransform().SetPosition({1, 2, 5});
        marker = &tag.Add<ConstrainRotation>();
    }
    RunFrames();
    EXPECT_EQ(marker->Object().Parent(), &level->Object());
    const Quat upright = marker->GetTransform().Rotation();
    carBody->SetPosition({1.5f, -3, 40});
    carBody->SetEuler({-30, 0, 0});
    RunFrames();
    const Vec3 at = marker->GetTransform().Position();
    // The tag starts 2 above the car, which stands at (1, 0, 5). With the car at (1.5, -3, 40)
    // that gives (1.5, -1, 40); the car's turn by -30 must not swing the tag.
    EXPECT_NEAR(Distance(at, Vec3(1.5f, -1, 40)), 0, tolerance);
    EXPECT_EQ(marker->GetTransform().Rotation(), upright);
}

}  // namespace
}  // namespace Pelmora
