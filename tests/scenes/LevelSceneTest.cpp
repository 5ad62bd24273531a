#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Registry.h"
#include "engine/core/Format.h"
#include "engine/io/DataNode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/cameras/CameraAnimationController.h"
#include "game/vehicle/WheelVehicle.h"
#include "scenes/cars/CarModel.h"
#include "scenes/course/CourseFile.h"
#include "support/EngineTest.h"
#include "ui/game/tutorial/TutorialTriggerStep.h"

namespace Pelmora {
namespace {

using ::testing::HasSubstr;

// The longest jump measured so far (Perfect and boost at level 40) with room to spare, in metres past the lip.
constexpr float longestJump = 381;
// The highest a car flies over the road, with room to spare, in metres.
constexpr float highestFlight = 150;

// Every level and bonus world that has a file so far.
const std::string courseScenes[] = {"Level1", "Level2", "Level3", "Level4",     "Level5",
                                    "Level6", "Level7", "Level8", "BonusWorld1"};

class LevelSceneTest : public EngineTest {
protected:
    LevelSceneTest() { RegisterEverything(); }

    // Loads one level scene and lets it run a frame.
    void Load(const std::string& level) {
        ASSERT_TRUE(Scenes::Load(level));
        RunFrames(2);
        ASSERT_TRUE(Scenes::IsLoaded(level)) << level;
    }

    static Vec3 At(const std::string& name) {
        SceneObject* object = Scenes::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetTransform().Position() : Vec3(0);
    }

    // A car with its controller off, as the game spawns one before the start, but with its body free.
    static SceneObject& Spawn(int id, Vec3 at) {
        SceneObject& car = Template(Format("cars/car{:02}.json", id)).Instantiate(at, Quat(1, 0, 0, 0));
        car.Get<VehicleBehaviour::WheelVehicle>().SetEnabled(false);
        return car;
    }

    // The world box of a collider that stands without a body.
    static Bounds BoxOf(const SceneObject& object) {
        const auto& box = object.Get<BoxCollider>();
        const Vec3 center = object.GetTransform().ToWorld(box.Center());
        return {center - box.Size() * 0.5f, center + box.Size() * 0.5f};
    }
};

TEST_F(LevelSceneTest, EveryLevelHoldsTheVolumesAndPointsOfARun) {
    for (const std::string& name : courseScenes) {
        SCOPED_TRACE(name);
        Load(name);

        const Vec3 lip = At("JumpStartPoint");
        const Vec3 finish = At("FinishPoint");
        EXPECT_GT(finish.z, lip.z + 50) << "the finish lies in the landing field";
        for (int place = 0; place < 4; ++place) {
            EXPECT_LT(At(Format("Place{}", place)).z, At("QTE").z) << "cars start uphill of the dive window";
        }
        EXPECT_GT(At("PerfectDivePoint").z, At("QTE").z);
        EXPECT_LT(At("QTE").z, At("DisableDive").z);
        EXPECT_LT(At("DisableDive").z, At("FinalJump").z);

        // A car that flies over a volume or past the end of the ground never finishes its run.
        for (const char* tag : {"QTE", "DisableDive", "FinalJump", "Finish"}) {
            SceneObject* volume = Scenes::FindWithTag(tag);
            ASSERT_NE(volume, nullptr) << tag;
            EXPECT_TRUE(volume->Get<BoxCollider>().IsTrigger()) << tag;
            const Bounds box = BoxOf(*volume);
            EXPECT_LT(box.min.y, volume->GetTransform().Position().y - 10) << tag;
            EXPECT_GT(box.max.y, volume->GetTransform().Position().y + highestFlight) << tag;
            EXPECT_GT(box.Size().x, 40) << tag << " spans every lane";
        }

        // The boost's ramp begins just before the lip, so that random steering cannot spread the jump.
        const float finalJumpToLip = lip.z - At("FinalJump").z;
        EXPECT_GT(finalJumpToLip, 0.5f);
        EXPECT_LT(finalJumpToLip, 1.5f);

        SceneObject* ground = Scenes::FindWithTag("FinalGround");
        ASSERT_NE(ground, nullptr);
        const Bounds landing = BoxOf(*ground);
        EXPECT_EQ(ground->layer, Layer::Ground);
        EXPECT_NEAR(landing.max.y, lip.y - 7.7f, 0.01f);
        EXPECT_LT(landing.min.z, lip.z);
        EXPECT_GT(landing.max.z, lip.z + longestJump + 100) << "ground beyond any jump";
        EXPECT_NEAR(finish.y, landing.max.y, 0.01f);

        ASSERT_NE(Camera::Main(), nullptr);
        // The fly-by before a run passes high over the course, never through it.
        const auto& flyby = Camera::Main()->Object().Get<CameraAnimationController>();
        ASSERT_FALSE(flyby.trackAnimationWaypointsCamera.empty());
        EXPECT_EQ(flyby.trackAnimationWaypointsCamera.size(), flyby.trackAnimationWaypointsLookAt.size());
        for (const Ref<Transform>& stop : flyby.trackAnimationWaypointsCamera) {
            const Vec3 overTheRoad{0, stop->Position().y, stop->Position().z};
            const auto below = Physics::Raycast(overTheRoad, -Axis::up, highestFlight, {Layer::Ground});
            ASSERT_TRUE(below) << "over the course";
            EXPECT_GT(below->distance, 10);
        }
        EXPECT_NE(Scenes::Find("LevelManager"), nullptr);
        EXPECT_TRUE(Scenes::Find("LevelManager")->Children().empty()) << "it holds only the cars of a run";
        ASSERT_NE(Scenes::Find("StartBarrier"), nullptr);
        EXPECT_EQ(Scenes::Find("StartBarrier")->Children().front()->name, "Barrier") << "the pole lifts";

        Scenes::Unload(name);
        RunFrames(2);
    }
}

TEST_F(LevelSceneTest, TheFirstLevelAsksForItsTutorialStepsInTheOrderTheyComeOnTheRoad) {
    using Tutorial::TutorialStep;
    Load("Level1");
    std::vector<std::pair<float, TutorialStep>> steps;
    for (const auto& volume : Scenes::Find("Triggers")->Children()) {
        if (volume->tag != "Tutorial") continue;
        const auto* trigger = volume->Find<Tutorial::TutorialTriggerStep>();
        ASSERT_NE(trigger, nullptr);
        steps.emplace_back(volume->GetTransform().Position().z, trigger->stepToExecute);
    }
    std::sort(steps.begin(), steps.end());
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].second, TutorialStep::ReleaseFinger);
    EXPECT_EQ(steps[1].second, TutorialStep::Dive);
    EXPECT_EQ(steps[2].second, TutorialStep::Fly);
    EXPECT_LT(steps[1].first, At("QTE").z) << "the dive is taught before it is graded";
    EXPECT_GT(steps[2].first, At("FinalJump").z) << "flying is taught on the ramp, where the boost takes over";
}

// A car placed at the player's start stands on the road on four wheels, and one that lands on the final ground comes
// to rest within a few seconds.
TEST_F(LevelSceneTest, CarsStandOnTheRoadAndComeToRestOnTheFinalGround) {
    Load("Level1");
    const Vec3 place = At("Place2");
    for (int id = 0; id < 5; ++id) {
        SCOPED_TRACE(id);
        SceneObject& car = Spawn(id, place);
        RunSeconds(1.5f);
        const auto wheels = car.FindAllInChildren<WheelCollider>();
        EXPECT_EQ(wheels.size(), 4u);
        for (WheelCollider* wheel : wheels) {
            EXPECT_TRUE(wheel->IsGrounded()) << wheel->Object().name;
        }
        EXPECT_NEAR(car.GetTransform().Position().y, place.y, 0.15f) << "neither sunk nor floating";
        car.Destroy();
        RunFrames();
    }

    // Thrown onto the final ground at 40 m/s, as a jump lands.
    const Vec3 lip = At("JumpStartPoint");
    SceneObject& car = Spawn(0, lip + Vec3(1.6f, -6, 60));
    RunFrames();
    auto& body = car.Get<Rigidbody>();
    body.SetVelocity({0, -8, 40});
    RunSeconds(6);
    EXPECT_LT(Length(body.Velocity()), 0.5f);
    EXPECT_LT(car.GetTransform().Position().z, lip.z + 60 + 80);
}

TEST_F(LevelSceneTest, AMistakeInALevelOrCarFileIsReportedWithTheFileAndThePlace) {
    const auto level = [](const std::string& file) { CourseDescription::Load(file); };
    const auto car = [](const std::string& file) { CarModel::Load(file); };
    const struct {
        const char* file;
        const char* problem;
        std::function<void(const std::string&)> load;
    } cases[] = {
        {"tests/scenes/UnknownMark.json", "\"crest9\" marks no place of the course", level},
        {"tests/scenes/DiveWithoutPoint.json", "needs its \"perfectDive\" point", level},
        {"tests/scenes/UnknownTutorialStep.json", "names no tutorial step", level},
        {"tests/scenes/ShortGround.json", "at least 100 m past the finish", level},
        {"tests/scenes/UnknownWorld.json", "\"Atlantis\" is no world that is built", level},
        {"tests/scenes/FallingMultipliers.json", "the multipliers rise along the course", level},
        {"tests/scenes/UnknownFinish.json", "\"Velvet\" is not one of the choices", car},
        {"tests/scenes/NoSpring.json", "wheels need a size, travel and spring", car},
    };
    for (const auto& each : cases) {
        try {
            each.load(each.file);
            ADD_FAILURE() << each.file;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.file));
            EXPECT_THAT(error.what(), HasSubstr(each.problem));
        }
    }
}

}  // namespace
}  // namespace Pelmora
