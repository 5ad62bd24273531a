#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app/Registry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/StoredSettings.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/cameras/FollowTarget.h"
#include "game/levels/LevelManager.h"
#include "game/run/DistanceCounter.h"
#include "game/run/GameManager.h"
#include "game/run/PlaceCounter.h"
#include "game/vehicle/WheelVehicle.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

// The game as far as a run needs it, on the real levels and cars: a player who only holds, from the start to rest.
class RunOnLevelsTest : public EngineTest {
protected:
    RunOnLevelsTest() { RegisterEverything(); }

    struct Run {
        bool finished = false;
        bool finishReached = false;
        float seconds = 0;           // from the start to the end of the run
        float landingZ = 0;          // m
        float secondsLanded = 0;     // from the landing to the end of the run
        float closestCamera = 1e9f;  // m between the run camera and the car, from the start to the landing
        int cameraInGround = 0;      // frames with the run camera inside the road or the final ground
        bool boostShown = false;     // the player's boost flames and sound played
    };

    // The run camera in one frame of a run, while the car is still on its way to the landing.
    static void WatchCamera(const GameManager& game, Run& run) {
        if (!FollowTarget::instance || !game.playerTransform) return;
        const Vec3 camera = FollowTarget::instance->GetTransform().Position();
        run.closestCamera = std::min(run.closestCamera, Distance(camera, game.playerTransform->Position()));
        if (!Physics::OverlapSphere(camera, cameraRoom, {Layer::Ground}).empty()) ++run.cameraInGround;
    }
    static constexpr float cameraRoom = 0.3f;  // m around the camera that nothing solid may enter

    Run HoldThrough(int level, int car, int engine = 1) {
        StoredSettings::SetInt("ppCurrentLevel", level);
        StoredSettings::SetInt("ppCurrentSelectedLevel", level);
        StoredSettings::SetInt("ppCurrentCarId", car);
        StoredSettings::SetFloat("ppLastJump", 0);
        StoredSettings::SetInt("ppUpgradeLevelEngine", engine);
        GameManager* game = nullptr;
        {
            const Construction construction;
            SceneObject& ui = SceneObject::Create("Game Manager");
            ui.Add<DistanceCounter>();
            auto& place = ui.Add<PlaceCounter>();
            game = &ui.Add<GameManager>();
            for (int id = 0; id < 5; ++id) game->cars.push_back(Template(Format("cars/car{:02}.json", id)));
            game->placeCounter = place;
        }
        RunFrames(5);
        EXPECT_TRUE(Scenes::IsLoaded(Format("Level{}", level)));

        Run run;
        Subscription finished = game->onGameFinish.Subscribe([&run] { run.finished = true; });
        game->PrepareLevel();
        RunSeconds(3.1f);
        game->StartGame();
        const double start = Time::Now();
        double landed = 0;
        InputFeed::PointerDown({270, 480});
        while (!run.finished && Time::Now() - start < 60) {
            RunFrames();
            if (game->metaReached) run.finishReached = true;
            if (landed == 0 && StoredSettings::GetFloat("ppLastJump", 0) != 0) landed = Time::Now();
            if (landed == 0) WatchCamera(*game, run);
            if (const auto* car = game->playerController.Get(); car && !car->boostParticles.empty()) {
                run.boostShown |= car->boostParticles.front()->IsPlaying() && car->boostSource->IsPlaying();
            }
        }
        InputFeed::PointerUp({270, 480});
        run.seconds = float(Time::Now() - start);
        run.landingZ = StoredSettings::GetFloat("ppLastJump", 0);
        run.secondsLanded = landed == 0 ? 0 : float(Time::Now() - landed);
        return run;
    }
};

TEST_F(RunOnLevelsTest, TheFirstLevelIsWonByHoldingAndARunEndsSoonAfterItsLanding) {
    for (int car = 0; car < 5; car += 4) {
        SCOPED_TRACE(car);
        const Run run = HoldThrough(1, car);
        EXPECT_TRUE(run.finished);
        EXPECT_TRUE(run.finishReached) << "landed at z " << run.landingZ;
        EXPECT_TRUE(run.boostShown) << "holding through the final flight boosts";
        EXPECT_GT(run.seconds, 12);
        EXPECT_LT(run.seconds, 35);
        // The run ends three seconds after the car comes to rest.
        EXPECT_LT(run.secondsLanded, 5 + 3 + 1);
        Restart();
        RegisterEverything();
    }
}

// Down every slope and through the flight, the camera stays behind the car: never inside it, nor under the road.
TEST_F(RunOnLevelsTest, TheRunCameraStaysClearOfTheCarAndTheGroundOnEveryLevel) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const Run run = HoldThrough(level, 0);
        EXPECT_GT(run.closestCamera, 6);
        EXPECT_EQ(run.cameraInGround, 0);
        Restart();
        RegisterEverything();
    }
}

// Upgrades must pay on every course: a car with more engine flies further, never shorter.
TEST_F(RunOnLevelsTest, MoreEngineNeverShortensAJump) {
    for (int level = 1; level <= 8; ++level) {
        float previous = 0;
        for (const int engine : {1, 11, 21, 31, 40}) {
            SCOPED_TRACE(Format("level {}, engine {}", level, engine));
            const float landingZ = HoldThrough(level, 0, engine).landingZ;
            EXPECT_GT(landingZ, previous);
            previous = landingZ;
            Restart();
            RegisterEverything();
        }
    }
}

}  // namespace
}  // namespace Pelmora
