/*
 * Drives whole simulated runs down a registered course and checks what they report: jump length,
 * dive grade, place, timing and the record the game keeps. Each test begins with StartGame, which
 * fills marks; the driving tests then call DriveRun and measure the landing against the lip held
 * in marks. Several runs can share one game, with ResetLevel and two frames between them. The last
 * test drives nothing and works on PrepareLevel, ResetLevel and elapsed time alone.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "game/levels/QTETrigger.h"
#include "game/run/BestJumpController.h"
#include "game/run/DistanceCounter.h"
#include "game/run/PlaceCounter.h"

namespace Pelmora {
namespace {

using namespace RunFixture;

class RunTest : public EngineTest {
protected:
    // Registers the course before the game is created, then gives the game three frames, after
    // which Level1 must be loaded. The check is an EXPECT because ASSERT returns without a value,
    // which a function returning a reference cannot do.
    GameManager& StartGame(bool onePlayer) {
        marks = RegisterCourse();
        GameManager& game = CreateGame(onePlayer);
        RunFrames(3);
        EXPECT_EQ(game.LoadedLevelScene(), "Level1");
        return game;
    }

    // The landing is a position on the course, so the lip is taken off to get a length: a lip at z
    // 300 and a landing at z 450 give 150 m.
    float Jump(const RunResult& run) const { return run.landingZ - marks.lipZ; }

    CourseMarks marks;
};

TEST_F(RunTest, ACarDrivesDownJumpsLandsAndComesToRestWithItsPlace) {
    GameManager& game = StartGame(false);
    int started = 0, reachedFinish = 0, windows = 0;
    // Subscribed before the drive, so that the start of the run is counted too.
    game.onGameStarted.Subscribe([&] { ++started; });
    game.qteStart.Subscribe([&] { ++windows; });
    game.onFinishLineReached.Subscribe([&] { ++reachedFinish; });

    const RunResult run = DriveRun(*runtime, game, {});
    std::printf("jump %.1f m, %.1f s, place %d\n", Jump(run), run.seconds, run.place);
    // The checks below read the landing, so a run that never landed stops the test here.
    ASSERT_TRUE(run.landed);
    EXPECT_TRUE(run.finished) << "the speed watch finished the run";
    EXPECT_EQ(started, 1);
    EXPECT_EQ(windows, 1) << "the car enters the dive window once";
    EXPECT_EQ(reachedFinish, 1) << "the finish line is signalled once";
    EXPECT_TRUE(game.metaReached);
    EXPECT_TRUE(run.graded) << "holding through the window grades the dive";
    EXPECT_EQ(run.grade, QteResult::Late);
    EXPECT_GT(Jump(run), 100);
    EXPECT_LT(Jump(run), 220);
    EXPECT_GE(run.seconds, 15);
    EXPECT_LE(run.seconds, 40);
    EXPECT_GE(run.place, 1);
    EXPECT_LE(run.place, 4);
    EXPECT_EQ(game.aiCars.size(), 3u);
    EXPECT_GT(game.GetGoldForLevel(), 0);

    // The record of the run, as a playthrough reads it.
    const RunRecord& record = game.lastRun;
    EXPECT_TRUE(record.finishReached);
    EXPECT_FALSE(record.failed);
    EXPECT_EQ(record.grade, QteResult::Late);
    EXPECT_EQ(record.place, run.place);
    EXPECT_GE(record.seconds, 15);
    // The record's time has a tighter upper limit than run.seconds above, 30 against 40, so the
    // two are not taken to be the same measure.
    EXPECT_LE(record.seconds, 30);
    EXPECT_GT(record.secondsAfterLanding, 0);
    EXPECT_LE(record.secondsAfterLanding, 5) << "the car comes to rest within 5 s of landing";
    EXPECT_GT(record.jumpShare, 0.5f);

    // A new best jump of the level is stored where the line shows it.
    EXPECT_FLOAT_EQ(BestJumpController::StoredBestJump(1), run.landingZ);

    game.ResetLevel();
    RunFrames(2);
    EXPECT_FALSE(game.playerTransform);
    EXPECT_TRUE(game.aiCars.empty());
}

TEST_F(RunTest, TheDiveIsGradedByThePressAndABetterGradeJumpsFurther) {
    GameManager& game = StartGame(true);
    const RunResult holding = DriveRun(*runtime, game, {});
    game.ResetLevel();
    struct Case {
        float share;
        QteResult grade;
    };
    // Carries the jump of the case before. The cases are ordered from the worst grade to the best,
    // so each has to beat the last one; reordering them would break the check.
    float shorter = 0;
    for (const Case& test :
         {Case{0.3f, QteResult::Fast}, Case{0.6f, QteResult::Good}, Case{0.9f, QteResult::Perfect}}) {
        RunFrames(2);
        const RunResult run = DriveRun(*runtime, game, {.pressAtWindowShare = test.share});
        game.ResetLevel();
        std::printf("pressed at %.0f %%: %.1f m, holding %.1f m\n", test.share * 100, Jump(run), Jump(holding));
        ASSERT_TRUE(run.graded) << test.share;
        EXPECT_EQ(run.grade, test.grade) << test.share;
        EXPECT_GT(Jump(run), shorter) << test.share;
        shorter = Jump(run);
    }
    // After the loop this holds the jump of the Perfect case. If holding gives 150 m, the perfect
    // dive has to pass 157.5 m.
    EXPECT_GT(shorter, Jump(holding) * 1.05f) << "a perfect dive pays";
}

TEST_F(RunTest, AWindowWhosePerfectPointTheCarHasPassedClosesLate) {
    GameManager& game = StartGame(true);
    // Puts the perfect point at the start of the window, so the car is past it as soon as it
    // enters. The window must still close with a grade. This follows StartGame because the trigger
    // is looked up among the loaded scenes.
    Scenes::Find("QTE")->Get<QTETrigger>().perfectDiveZPosition = marks.diveWindowZ;
    const RunResult run = DriveRun(*runtime, game, {});
    EXPECT_TRUE(run.graded);
    EXPECT_EQ(run.grade, QteResult::Late);
}

TEST_F(RunTest, BoostingAndUpgradesLengthenTheJump) {
    GameManager& game = StartGame(true);
    const RunResult boosted = DriveRun(*runtime, game, {});
    game.ResetLevel();
    RunFrames(2);
    const RunResult coasting = DriveRun(*runtime, game, {.releaseInFinalFlight = true});
    game.ResetLevel();
    std::printf("boosted %.1f m, coasting %.1f m\n", Jump(boosted), Jump(coasting));
    EXPECT_GT(Jump(boosted), Jump(coasting));

    // Starts from the boosted jump made before the upgrades, so level 11 has to beat that, level
    // 21 has to beat level 11, and so on. Engine and boost rise together, so the test does not
    // tell their shares apart.
    float shorter = Jump(boosted);
    for (const int level : {11, 21, 31, 41}) {
        game.upgrades.upgradeLevelEngine = game.upgrades.upgradeLevelBoost = level;
        RunFrames(2);
        const float jump = Jump(DriveRun(*runtime, game, {}));
        game.ResetLevel();
        std::printf("engine and boost level %d: %.1f m\n", level, jump);
        EXPECT_GT(jump, shorter) << "level " << level;
        shorter = jump;
    }
}

TEST_F(RunTest, OneSeedJumpsAlikeAtEveryFrameRate) {
    GameManager& first = StartGame(true);
    const float jump = Jump(DriveRun(*runtime, first, {}, 60));
    for (const int framesPerSecond : {30, 144}) {
        // Each frame rate gets a restarted runtime and a new game; the reference from the first
        // run is not used again.
        Restart();
        GameManager& game = StartGame(true);
        const float other = Jump(DriveRun(*runtime, game, {}, framesPerSecond));
        std::printf("%d frames a second: %.1f m against %.1f m\n", framesPerSecond, other, jump);
        // The runs need not match exactly: with a first jump of 150 m, anything from 138 m to 162
        // m passes.
        EXPECT_NEAR(other, jump, jump * 0.08f) << framesPerSecond << " frames a second";
    }
}

TEST_F(RunTest, AResetCancelsTheDelayedStepsOfTheRunItClears) {
    GameManager& game = StartGame(false);
    int finished = 0, resets = 0;
    game.onGameFinish.Subscribe([&] { ++finished; });
    game.onResetLevel.Subscribe([&] { ++resets; });

    // The old countdown does not switch on the cars of a run prepared after a reset.
    game.PrepareLevel();
    RunSeconds(2);
    game.gamePrepared = false;
    game.ResetLevel();
    game.PrepareLevel();
    // At the check 3.5 s have passed since the first PrepareLevel but only 1.5 s since the second,
    // so a countdown surviving from the first run would show here. Two more seconds bring the
    // second run to 3.5 s, when its car must be released.
    RunSeconds(1.5f);
    ASSERT_TRUE(game.playerRigidbody);
    EXPECT_TRUE(game.playerRigidbody->IsKinematic()) << "the new run is still counting down";
    RunSeconds(2);
    EXPECT_FALSE(game.playerRigidbody->IsKinematic());
    game.gamePrepared = false;
    game.ResetLevel();

    // A fail returns to the menu after 2 s, unless the run has already been cleared.
    game.PrepareLevel();
    game.GameFail();
    game.ResetLevel();
    // Two resets come from the countdown steps above and one from the line before.
    EXPECT_EQ(resets, 3);
    RunSeconds(3);
    EXPECT_EQ(resets, 3) << "the restart of a cleared run did nothing";

    // A finish pending for 3 s does not reach a run that has been reset.
    game.PrepareLevel();
    game.checkVelocity = true;
    RunFrames(2);
    game.gamePrepared = false;
    game.ResetLevel();
    // Read after the reset, so only a finish arriving during the next 4 s, longer than the pending
    // 3 s, can change the count.
    const int before = finished;
    RunSeconds(4);
    EXPECT_EQ(finished, before);
}

}  // namespace
}  // namespace Pelmora
