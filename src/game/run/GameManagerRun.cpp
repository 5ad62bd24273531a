// The run: spawning, the roll-in, the start, the end-of-run speed watch, finish, fail and reset.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelManager.h"
#include "game/run/BestJumpController.h"
#include "game/run/DistanceCounter.h"
#include "game/run/GameManager.h"
#include "game/run/PlaceCounter.h"
#include "game/run/RunLinks.h"
#include "game/vehicle/PlayerManager.h"
#include "game/vehicle/PlayersDataController.h"
#include "game/vehicle/VehicleStrength.h"
#include "game/vehicle/WheelVehicle.h"

namespace Pelmora {
namespace {

using VehicleBehaviour::WheelVehicle;

constexpr int rivalPoolSize = 5;  // car ids 0 to 4 drive the rivals
constexpr float playerRollInSeconds = 2.2f;
constexpr float rivalRollInSeconds[] = {1.8f, 2.8f};
constexpr float countdownSeconds = 3;
constexpr float restingSpeed = 0.5f;   // m/s of the averaged speed at which the car counts as at rest
constexpr float finishDelay = 3;       // s from rest to the result
constexpr float restartAfterFail = 2;  // s from a fail back to the menu

}  // namespace

// Keeps the handle of each delayed step so that ResetLevel can stop it. Finished handles are
// dropped first, which keeps the list from growing over many runs.
void GameManager::CallLater(float seconds, void (GameManager::*step)()) {
    std::erase_if(pendingRunSteps, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    pendingRunSteps.push_back(CallAfter(seconds, step));
}

// Does nothing while a run is already prepared or no level is loaded; the spawning below uses
// LevelManager without a check. The event comes last, so its listeners find the player's car and
// the rivals in place.
void GameManager::PrepareLevel() {
    if (gamePrepared || !LevelManager::instance) return;
    ++gamesPlayed;
    if (playersDataController) playersDataController->PrepareData();
    gamePrepared = true;
    PrepareDistances();
    if (BestJumpController::instance) BestJumpController::instance->Enable();
    SpawnCars();
    onGamePrepare.Raise();
}

void GameManager::PrepareDistances() {
    if (!DistanceCounter::instance || !LevelManager::instance) return;
    DistanceCounter& counter = *DistanceCounter::instance;
    const LevelManager& level = *LevelManager::instance;
    counter.endZ = level.finishPointTransform->Position().z;
    counter.startZJump = level.jumpStartPointTransform->Position().z;
    counter.distanceToReachInMeters = DistanceCounter::CourseMeters(currentSelectedLevel);
}

// The player comes first and the roll-in last, as the roll-in moves the cars that the other two
// created.
void GameManager::SpawnCars() {
    SpawnPlayer();
    SpawnEnemies();
    SetStartCarsPosition();
}

void GameManager::SpawnPlayer() {
    const LevelManager& level = *LevelManager::instance;
    const Vec3 place = level.places.at(std::size_t(placeForPlayer))->Position();
    // With the default offset of 10 m along z, a place at z = 50 spawns the car at z = 40, and the
    // roll-in covers the gap. An index outside cars or places throws.
    SceneObject& car =
        cars.at(std::size_t(currentSelectedCar)).Instantiate(place - transitionOnStart, Quat(1, 0, 0, 0));
    playerRigidbody = car.Find<Rigidbody>();
    playerTransform = car.GetTransform();
    playerController = car.Find<WheelVehicle>();

    WheelVehicle& vehicle = *playerController;
    vehicle.speedModifier = VehicleStrength::PlayerSpeedModifier(upgrades.upgradeLevelEngine, currentSelectedLevel);
    vehicle.finishLineZPosition = level.finishPointTransform->Position().z;
    vehicle.isPlayer = true;
    // Until EnableControllers the car takes no driving and is kinematic, so that physics does not
    // work against the tween that moves it.
    vehicle.SetEnabled(false);
    playerRigidbody->SetKinematic(true);
    if (DistanceCounter::instance) DistanceCounter::instance->movableObject = car;
    if (placeCounter) {
        placeCounter->player = car;
        placeCounter->lastPlace = PlaceCounter::noCount;
    }
    if (vehicle.myManager) vehicle.myManager->SetForPlayer();
}

void GameManager::SpawnEnemies() {
    if (onePlayer) return;
    const LevelManager& level = *LevelManager::instance;
    // Starting from the player's car means the first rival has a valid "previous" to differ from.
    int previous = currentSelectedCar;
    for (std::size_t index = 0; index < level.places.size(); ++index) {
        if (int(index) == placeForPlayer) continue;
        // Rivals never drive the player's car, and two spawned one after the other never share one.
        const auto allowed = [&](int id) {
            return id != previous && id != currentSelectedCar && !(sameParametersOnAi && id == 1);
        };
        int id = 0;
        // Draws until an id is allowed. At most three of the five ids are barred, so the loop can
        // always end: with the player in car 2, the previous rival in 4 and sameParametersOnAi on,
        // 0 and 3 remain.
        do {
            id = Random().Range(0, rivalPoolSize);
        } while (!allowed(id));

        SceneObject& car =
            cars.at(std::size_t(id)).Instantiate(level.places[index]->Position() - transitionOnStart, Quat(1, 0, 0, 0));
        aiCars.push_back(car);
        WheelVehicle& vehicle = car.Get<WheelVehicle>();
        vehicle.isPlayer = false;
        vehicle.SetEnabled(false);
        // Without the switch a rival keeps the speed modifier its template came with.
        if (sameParametersOnAi) {
            vehicle.speedModifier =
                VehicleStrength::PlayerSpeedModifier(upgrades.upgradeLevelEngine, currentSelectedLevel);
        }
        car.Get<Rigidbody>().SetKinematic(true);
        previous = id;
    }
    // Handed over after the loop, when the list is complete.
    if (placeCounter) placeCounter->others = aiCars;
}

void GameManager::SetStartCarsPosition() {
    const LevelManager& level = *LevelManager::instance;
    Tweens::Move(*playerTransform, level.places.at(std::size_t(placeForPlayer))->Position(), playerRollInSeconds)
        .SetEase(Ease::OutCubic);
    // At normal speed the 3 s outlast the longest roll-in, 2.8 s, so the cars stand on their
    // places before they are released.
    float delay = countdownSeconds;
    if (!onePlayer) {
        // aiCars has no entry for the player's place, so it needs its own index: with the player
        // at place 2, places 0, 1 and 3 take rivals 0, 1 and 2, the order in which SpawnEnemies
        // made them.
        std::size_t rival = 0;
        for (std::size_t index = 0; index < level.places.size() && rival < aiCars.size(); ++index) {
            if (int(index) == placeForPlayer) continue;
            const float seconds = Random().Range(rivalRollInSeconds[0], rivalRollInSeconds[1]);
            Tweens::Move(aiCars[rival++]->GetTransform(), level.places[index]->Position(), seconds)
                .SetEase(Ease::OutCubic);
        }
        // A factor of 0.5 stretches the wait to 6 s. A single player's wait keeps the plain 3 s.
        delay = countdownSeconds / uiCountdownDurationTimescale;
    }
    CallLater(delay, &GameManager::EnableControllers);
}

// Undoes the hold set at spawning. Cars that are gone by now are skipped.
void GameManager::EnableControllers() {
    if (playerController) {
        playerController->SetEnabled(true);
        playerRigidbody->SetKinematic(false);
    }
    if (onePlayer) return;
    for (const Ref<SceneObject>& car : aiCars) {
        if (!car) continue;
        car->Get<WheelVehicle>().SetEnabled(true);
        car->Get<Rigidbody>().SetKinematic(false);
    }
}

void GameManager::StartGame() {
    // A fresh record before the event, so that listeners do not see the last run's results.
    // landedAt = 0 stands for "not landed yet".
    lastRun = {};
    startedAt = Time::Now();
    landedAt = 0;
    RunLinks::SendLevelStart(currentLevel);
    onGameStarted.Raise();
    // Set after the event: a listener of onGameStarted still reads false here.
    gameStarted = true;
    if (playerTransform) RunLinks::FollowWithCamera(*playerTransform);
    if (playerController && playerController->myManager) playerController->myManager->Hide();
    RunLinks::SlideInSkipButton();
}

void GameManager::OnFrame() {
    if (checkVelocity) WatchSpeed();
}

void GameManager::WatchSpeed() {
    if (!playerRigidbody) return;
    const float velocity = Length(playerRigidbody->Velocity());
    // Each frame halves the distance to the current speed, which smooths out short dips. 0 means
    // no sample yet, so the first speed is taken whole. If the average is 4 and the car stops
    // dead, it goes 2, 1, 0.5 and counts as at rest on the third frame.
    averageVelocity = averageVelocity == 0 ? velocity : (velocity + averageVelocity) / 2;
    if (averageVelocity <= restingSpeed) {
        // Recorded now and not in GameFinish, so the 3 s before the result do not count towards
        // the run's time.
        RecordRest();
        CallLater(finishDelay, &GameManager::GameFinish);
        // Ends the watch, otherwise every further frame at rest would schedule another finish.
        checkVelocity = false;
    }
}

void GameManager::GameFinish() {
    averageVelocity = 0;
    // Lets PrepareLevel set up the next run.
    gamePrepared = false;
    onGameFinish.Raise();
    RunLinks::ShowResultScreen();
}

// Raises onGameFailed and then onGameFinish, so listeners of the finish also hear of a fail and
// can tell it by lastRun.failed. No result screen is shown; the run is skipped after 2 s, unless a
// reset cancels that step.
void GameManager::GameFail() {
    lastRun.failed = true;
    gamePrepared = false;
    gameStarted = false;
    averageVelocity = 0;
    onGameFailed.Raise();
    onGameFinish.Raise();
    CallLater(restartAfterFail, &GameManager::RestartAfterTime);
}

// CallLater takes only methods of this class, so this one passes the call on.
void GameManager::RestartAfterTime() {
    RunLinks::SkipRun();
}

void GameManager::FinishLineReached() {
    lastRun.finishReached = true;
    onFinishLineReached.Raise();
}

// A later touch overwrites the time, so the last one before the car rests is what counts.
void GameManager::PlayerLanded() {
    landedAt = Time::Now();
}

void GameManager::RecordRest() {
    const double now = Time::Now();
    lastRun.seconds = float(now - startedAt);
    // Started at 10 s, landed at 40 s and at rest at 46 s gives 36 s for the run and 6 s after
    // landing; without a landing the latter is 0.
    lastRun.secondsAfterLanding = landedAt > 0 ? float(now - landedAt) : 0;
    lastRun.jumpShare = DistanceCounter::instance ? DistanceCounter::instance->GetJumpDistancePercentage() : 0;
    // A single player has no place until the result draws one.
    lastRun.place = placeCounter && !onePlayer ? placeCounter->placeDisplay : 0;
}

void GameManager::ShowNosBar() {
    RunLinks::SlideInBoostBar();
}

void GameManager::ResetLevel() {
    // The delayed steps belong to the run that is being cleared away.
    for (const RoutineHandle& step : pendingRunSteps) step.Stop();
    pendingRunSteps.clear();
    checkVelocity = false;
    averageVelocity = 0;

    // The camera and the distance counter let go of the player's car before it is destroyed.
    RunLinks::ReleaseCamera();
    if (LevelManager::instance) LevelManager::instance->DestroyChilds();
    if (DistanceCounter::instance) DistanceCounter::instance->movableObject = nullptr;
    // The car is reached through playerTransform, so it must be destroyed before the references
    // are cleared.
    if (playerTransform) playerTransform->Object().Destroy();
    playerTransform = nullptr;
    playerController = nullptr;
    playerRigidbody = nullptr;
    for (const Ref<SceneObject>& car : aiCars) {
        if (car) car->Destroy();
    }
    if (BestJumpController::instance) BestJumpController::instance->Enable();
    aiCars.clear();
    // Raised last, when the cars and the pending steps of the old run are gone.
    onResetLevel.Raise();
}

}  // namespace Pelmora
