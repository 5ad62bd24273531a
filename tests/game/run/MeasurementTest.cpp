/*
 * Checks the figures a run is measured by: the grade of a dive, the distance in metres, the best
 * jump line, the place among the cars and the best jump stored per level. The first tests set up
 * single components with round numbers. The last two use the course and cars of RunFixture, and
 * the very last drives whole runs on it.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/io/StoredSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "game/run/BestJumpController.h"
#include "game/run/DistanceCounter.h"
#include "game/run/PlaceCounter.h"
#include "game/vehicle/DiveGrade.h"

namespace Pelmora {
namespace {

using MeasurementTest = EngineTest;

TEST(DiveGradeTest, ThePressInTheWindowGradesTheDive) {
    struct Case {
        float progress;
        QteResult grade;
        float factor;
    };
    // The rows sit on both sides of each bound. 0.5 and 0.85 already earn the better grade, while
    // 0.49 and 0.849 do not.
    const Case cases[] = {{0, QteResult::Fast, 0.9f},        {0.49f, QteResult::Fast, 0.9f},
                          {0.5f, QteResult::Good, 1.3f},     {0.849f, QteResult::Good, 1.3f},
                          {0.85f, QteResult::Perfect, 1.8f}, {1, QteResult::Perfect, 1.8f}};
    for (const Case& test : cases) {
        EXPECT_EQ(DiveGrade::Of(test.progress), test.grade) << test.progress;
        EXPECT_FLOAT_EQ(DiveGrade::DiveFactor(test.grade, 1), test.factor) << test.progress;
    }
    EXPECT_FLOAT_EQ(DiveGrade::DiveFactor(QteResult::Late, 1.6f), 1.6f) << "a late dive keeps its strength";
}

TEST_F(MeasurementTest, DistancesAreSharesOfTheLevelsCourseInMetres) {
    DistanceCounter& counter = SceneObject::Create("Distance").Add<DistanceCounter>();
    counter.startZJump = 100;
    counter.endZ = 400;
    struct Case {
        float z;
        const char* metres;  // in level 5, whose course counts 300 m
    };
    // With the jump from 100 to 400, z = 250 is half the course, and half of 300 m is 150.0m.
    // There is no cap at the end: 430 is 1.1 of the course and gives 330.0m. Before the start the
    // text is a plain "0m", while the start itself gives "0.0m".
    for (const Case& test : {Case{250, "150.0m"}, Case{90, "0m"}, Case{430, "330.0m"}, Case{100, "0.0m"}}) {
        EXPECT_EQ(counter.GetJumpDistanceInMetersOnly(test.z, 5), test.metres) << test.z;
    }
    EXPECT_EQ(counter.GetJumpDistancePercentage(), 0) << "without a car";

    SceneObject& another = SceneObject::Create("Another Distance");
    another.Add<DistanceCounter>();
    EXPECT_FALSE(another.IsActiveSelf()) << "a second counter switches itself off";
    EXPECT_EQ(DistanceCounter::instance.Get(), &counter);
}

TEST_F(MeasurementTest, TheBestJumpLineStandsAtTheStoredBestOfTheSelectedLevel) {
    Scenes::Register("Level5", [] {});
    StoredSettings::SetInt("ppCurrentLevel", 5);
    StoredSettings::SetInt("ppCurrentSelectedLevel", 5);
    BestJumpController* line = nullptr;
    {
        const Construction construction;
        SceneObject& ui = SceneObject::Create("Game Manager");
        DistanceCounter& distance = ui.Add<DistanceCounter>();
        // The same marks as in the test above, and level 5 again, so that z = 250 reads as 150.0m
        // here too.
        distance.startZJump = 100;
        distance.endZ = 400;
        ui.Add<GameManager>();
        SceneObject& object = SceneObject::Create("Best Jump");
        line = &object.Add<BestJumpController>();
        line->containerBestJumpLine = SceneObject::Create("Line", &object);
        SceneObject& label = SceneObject::Create("Label", line->containerBestJumpLine.Get());
        line->tTextBestJump = label.GetTransform();
        line->modularTextDistance = label.Add<TextMesh>();
    }
    // The line looks up the stored best when it is enabled, so the test calls Enable again after
    // each change.
    line->Enable();
    EXPECT_FALSE(line->containerBestJumpLine->IsActiveSelf()) << "no best jump yet";

    // What is stored is a position along z and not a length; the label turns it into metres.
    BestJumpController::StoreBestJump(5, 250);
    line->Enable();
    EXPECT_TRUE(line->containerBestJumpLine->IsActiveSelf());
    EXPECT_FLOAT_EQ(line->GetTransform().Position().z, 250);
    EXPECT_EQ(line->modularTextDistance->text, "150.0m");
    line->NewBestJumpSet();
    EXPECT_TRUE(line->isSetNewBestJumpRecord);
    line->Enable();
    EXPECT_FALSE(line->isSetNewBestJumpRecord) << "cleared for the next run";
}

TEST_F(MeasurementTest, APlayerLastThroughoutIsFourthFromTheFirstFrame) {
    RunFixture::RegisterCourse();
    GameManager& game = RunFixture::CreateGame();
    // The level loads during these frames, and PrepareLevel needs it to be there.
    RunFrames(3);
    game.PrepareLevel();
    game.gameStarted = true;
    PlaceCounter& counter = *game.placeCounter;
    // The rivals go 50 m ahead, which leaves the player last of four. The 60 m given to the player
    // below put it 10 m in front of them, and one frame is enough for the place to jump from 4 to
    // 1.
    for (const Ref<SceneObject>& rival : game.aiCars) {
        const Vec3 at = rival->GetTransform().Position();
        rival->GetTransform().SetPosition({at.x, at.y, at.z + 50});
    }
    RunFrames(1);
    EXPECT_EQ(counter.placeDisplay, 4);
    const Vec3 at = game.playerTransform->Position();
    game.playerTransform->SetPosition({at.x, at.y, at.z + 60});
    RunFrames(1);
    EXPECT_EQ(counter.placeDisplay, 1);
    EXPECT_EQ(PlaceCounter::PlaceText(2), "2<voffset=0.35em><size=50%>nd</size></voffset>");
    // 11 takes "th" although it ends in 1.
    EXPECT_EQ(PlaceCounter::PlaceText(11), "11<voffset=0.35em><size=50%>th</size></voffset>");
}

TEST_F(MeasurementTest, TheBestJumpIsKeptPerLevelAndABonusWorldLeavesItAlone) {
    const RunFixture::CourseMarks marks = RunFixture::RegisterCourse();
    GameManager& game = RunFixture::CreateGame(true);
    RunFrames(3);
    BestJumpController::StoreBestJump(2, marks.lipZ + 500);  // another level's best is not touched

    // An empty driver holds the finger down for the whole run.
    const RunFixture::RunResult first = RunFixture::DriveRun(*runtime, game, {});
    ASSERT_TRUE(first.landed);
    EXPECT_FLOAT_EQ(BestJumpController::StoredBestJump(1), first.landingZ);
    EXPECT_FLOAT_EQ(BestJumpController::StoredBestJump(2), marks.lipZ + 500);
    game.ResetLevel();

    // The same course as a bonus world: its landing is not the level's best.
    BestJumpController::StoreBestJump(1, marks.lipZ + 1);
    game.metaReached = true;
    // Level 4 is the last of its world, so the win leads into BonusWorld1, which is registered
    // with the same course.
    game.currentLevel = game.currentSelectedLevel = 4;
    game.ChangeLevel();
    RunFrames(5);
    ASSERT_TRUE(game.bonusWasPlayed);
    const RunFixture::RunResult bonus = RunFixture::DriveRun(*runtime, game, {});
    ASSERT_TRUE(bonus.landed);
    // Both values would show a landing that was counted by mistake: level 4 has no best at all,
    // and the best of level 1 was put just 1 m past the lip.
    EXPECT_FLOAT_EQ(BestJumpController::StoredBestJump(4), 0);
    EXPECT_FLOAT_EQ(BestJumpController::StoredBestJump(1), marks.lipZ + 1);
}

}  // namespace
}  // namespace Pelmora
