#pragma once

#include <string>

#include "engine/input/Input.h"
#include "game/run/GameManager.h"
#include "support/EngineTest.h"

namespace Pelmora::RunFixture {

// Where the course of the known-good tuning puts its marks, in m along z.
struct CourseMarks {
    float diveWindowZ = 0;   // the "QTE" volume's start
    float perfectDiveZ = 0;  // 30 m on
    float disableDiveZ = 0;  // where the last curve up to the lip begins
    float lipZ = 0;
    float finishZ = 0;
};

// Registers "Level1" to "Level5" and "BonusWorld1" to "BonusWorld2" as the course of the known-good tuning, with its
// tagged volumes, four start places and the marks, and "TestCar" as a 1200 kg car on four driven wheels.
CourseMarks RegisterCourse();

// The scene "UI" as far as a run needs it: the game manager with five cars, the distance and place counters. Call
// RegisterCourse first; the level loads in the frames after.
GameManager& CreateGame(bool onePlayer = false);

// A run from the menu to rest, as a player who presses at the given moments.
struct Driver {
    // Lets go just before this share of the dive window and presses again at it; below 0, holds throughout.
    float pressAtWindowShare = -1;
    // Lets go once the car leaves the ramp, so that it does not boost.
    bool releaseInFinalFlight = false;
};

struct RunResult {
    bool landed = false;
    float landingZ = 0;  // m, the stored last jump
    float seconds = 0;   // from the start to rest
    int place = 0;
    QteResult grade = QteResult::Late;
    bool graded = false;
    bool finished = false;  // the run reached its finish step
};

// Prepares, counts down, starts and drives until the speed watch has finished the run, at `framesPerSecond`.
RunResult DriveRun(Runtime& runtime, GameManager& game, const Driver& driver, int framesPerSecond = 60,
                   float limitSeconds = 60);

}  // namespace Pelmora::RunFixture
