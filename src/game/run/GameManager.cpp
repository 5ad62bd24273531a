/*
 * Keeps the player's progress and one level scene loaded beside the scene "UI". Start-up reads the
 * stored settings, builds the level table from them and loads a scene; later changes run as
 * coroutines that raise the loading overlay, store the new level numbers and swap scenes through
 * one shared step. currentLevel is how far the player has come, currentSelectedLevel the level
 * shown, and a win moves progress on only when the two are equal. The table is built from
 * currentLevel, so it must be rebuilt after that changes. A due time kept in the settings drives a
 * free car offer.
 */
#include "game/run/GameManager.h"

#include <chrono>

#include "engine/core/Console.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/cars/CarsManager.h"
#include "game/levels/LevelManager.h"
#include "game/run/BestJumpController.h"
#include "game/run/PlaceCounter.h"
#include "game/run/RunLinks.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "game/settings/SaveDataManager.h"
#include "game/vehicle/PlayersDataController.h"

namespace Pelmora {
namespace {

// Both flags read as 1 while nothing is stored; writing 0 marks the step as done across restarts.
constexpr const char* firstTimeNotificationKey = "firstTimeNotification";
constexpr const char* unlockFirstCarKey = "UnlockFirstCar";
constexpr const char* timeToUnlockCarKey = "TimeToUnlockCar";  // microseconds since the epoch, as decimal text

// The free car is due a day less half an hour after the first start, and offered from five minutes before that.
constexpr auto freeCarDelay = std::chrono::hours(24) - std::chrono::minutes(30);
constexpr auto freeCarEarliness = std::chrono::minutes(5);
constexpr float freeCarOfferDelay = 0.5f;  // s after the game comes back

std::string LevelSceneName(int level) {
    return "Level" + std::to_string(level);
}

std::string BonusWorldSceneName(int id) {
    return "BonusWorld" + std::to_string(id);
}

}  // namespace

void GameManager::Bind(Fields& fields) {
    PELMORA_BIND(fields, cars, forcedLevel, sameParametersOnAi, disableCardboard, disableBarrels, onePlayer,
                 uiDisableMainComponents, uiDisableQteComponent, uiDisableLevelCompleteTween,
                 uiDisableProgressBarBoostAdditionalText, uiCountdownDurationTimescale, enableCameraTrackFlyby,
                 enableCameraTrackFlybyOnlyOnce, levelsDisableRoadLineRenderer, levelsAvailable, worldAmount,
                 levelsPerWorld, placeForPlayer, transitionOnStart);
    // These two may stay empty, so the run code tests each of them before use.
    PELMORA_BIND_OPTIONAL(fields, placeCounter, playersDataController);
}

void GameManager::OnCreate() {
    instance = this;
    // The grade goes into the record of the run under way; StartGame clears that record, so a
    // grade never carries over.
    qteFinish.Subscribe(this, [this](QteResult grade) { lastRun.grade = grade; });
    Initialize();
}

// The order matters: the level table needs currentLevel, and the scene name needs
// currentSelectedLevel, so both are read before PrepareLevelsState and StartLoading.
void GameManager::Initialize() {
    // Stored values outside what the game can have written are brought into range, so that a damaged file cannot
    // name a level or a car that does not exist.
    const int lastCar = cars.empty() ? 0 : int(cars.size()) - 1;
    // With no cars, lastCar is 0 and not -1, which keeps the bounds of the clamp in order.
    currentSelectedCar = CarsManager::instance
                             ? std::clamp(CarsManager::instance->CurrentCarId(), 0, lastCar)
                             : SaveDataManager::GetIntWithin(ProjectConstants::ppCurrentCarId, 0, 0, lastCar);
    currentLevel = SaveDataManager::GetIntWithin(ProjectConstants::ppCurrentLevel, 1, 1, levelsAvailable);
    currentSelectedLevel =
        SaveDataManager::GetIntWithin(ProjectConstants::ppCurrentSelectedLevel, 1, 1, levelsAvailable);
    upgrades.Load();
    PrepareLevelsState();
    StartLoading();
    ScheduleFirstCarNotification();
    RunLinks::StartPurchasing();
}

// Must run again after each change of currentLevel, as the states of the levels in the table are
// worked out from it.
void GameManager::PrepareLevelsState() {
    boostUpgradeModifier = RemoteParameters::GetParameter(ProjectConstants::rpBoostUpgradeModifier, 1.0f);
    engineUpgradeModifier = RemoteParameters::GetParameter(ProjectConstants::rpEngineUpgradeModifier, 1.0f);
    incomeUpgradeModifier = RemoteParameters::GetParameter(ProjectConstants::rpIncomeUpgradeModifier, 1.0f);
    worlds = BuildLevelTable(worldAmount, levelsPerWorld, levelsAvailable, currentLevel);
}

void GameManager::StartLoading() {
    StartRoutine(LoadLevel());
}

// What an awaited expression holds is kept in locals of the frame and handed on by plain pointer or reference: the
// compiler may destroy an argument or capture that owns memory twice.
Task<> GameManager::SwapLevelScene(std::string scene) {
    // Whatever is really loaded goes, so that exactly one level scene stands beside "UI" after any change.
    if (!loadedScene.empty()) Scenes::Unload(loadedScene);
    // Cleared before the load, so that a load that fails leaves the name empty and the next swap
    // does not unload a scene that is already gone.
    loadedScene.clear();
    async = Scenes::LoadAsync(scene);
    // The frame holds its own share of the load, because the member may be given another one while
    // this coroutine waits; the raw pointer in the condition stays valid for as long as this local
    // lives.
    const std::shared_ptr<SceneLoad> keep = async;
    const SceneLoad* load = keep.get();
    co_await Wait::Until([load] { return load->done; });
    if (Scenes::IsLoaded(scene)) {
        loadedScene = scene;
        Scenes::SetActive(scene);
    }
    cameraFlybyPlayed = false;
}

Routine GameManager::LoadLevel() {
    // forcedLevel counts for this first load only; the later changes build their names from the
    // level numbers.
    const std::string scene = forcedLevel.empty() ? LevelSceneName(currentSelectedLevel) : forcedLevel;
    co_await SwapLevelScene(scene);
}

// Goes on only after a won run or from a bonus world. A finished level may lead to a bonus world
// first, and the next call, made from there, leads to the next level.
void GameManager::ChangeLevel() {
    if (!metaReached && !bonusWasPlayed) return;
    // A win on a replayed level uses up metaReached but leaves the progress and the scene as they
    // are.
    if (currentLevel != currentSelectedLevel) {
        metaReached = false;
        return;
    }
    RunLinks::SendLevelCompleted(currentLevel);
    metaReached = false;
    // The last level has no successor and leads to no bonus world either.
    if (currentLevel >= levelsAvailable) return;
    // With 4 levels per world, level 4 gives 0 and earns a bonus world; level 6 gives 2 and earns
    // one only if the remote switch is on; level 5 gives 1 and goes straight to level 6.
    const int inWorld = currentLevel % levelsPerWorld;
    const bool bonusNext =
        !bonusWasPlayed &&
        (inWorld == 0 ||
         (inWorld == 2 && RemoteParameters::GetParameter(ProjectConstants::rpBonusOnSecondLevelPerWorld, false)));
    StartRoutine(bonusNext ? ChangeForBonusLevel() : ChangeLevelAsync());
}

// Leaves currentLevel on the level just finished; ChangeLevelAsync raises it once the bonus world
// is over.
Routine GameManager::ChangeForBonusLevel() {
    RunLinks::ShowLoadingOverlay();
    co_await Wait::NextFrame();
    PrepareLevelsState();
    SaveDataManager::SetInt(ProjectConstants::ppCurrentLevel, currentLevel);
    currentSelectedLevel = currentLevel;
    SaveDataManager::SetInt(ProjectConstants::ppCurrentSelectedLevel, currentSelectedLevel);
    // GetCurrentWorldId looks up currentSelectedLevel, so that must be set first. Ids count from 0
    // and scene names from 1: a level in the world with id 1 leads to "BonusWorld2".
    lastBonusLevelWorldId = GetCurrentWorldId() + 1;
    const std::string scene = BonusWorldSceneName(lastBonusLevelWorldId);
    co_await SwapLevelScene(scene);
    RunLinks::HideLoadingOverlay();
    // Set after the swap; from here on ChangeLevel lets the player leave without a finish line and
    // does not pick a second bonus world.
    bonusWasPlayed = true;
}

Routine GameManager::ChangeLevelAsync() {
    RunLinks::ShowLoadingOverlay();
    co_await Wait::NextFrame();
    // The rate check below needs the old number, since currentLevel is raised before it.
    const int finished = currentLevel;
    currentLevel = finished + 1;
    PrepareLevelsState();
    SaveDataManager::SetInt(ProjectConstants::ppCurrentLevel, currentLevel);
    currentSelectedLevel = currentLevel;
    SaveDataManager::SetInt(ProjectConstants::ppCurrentSelectedLevel, currentSelectedLevel);
    // Leaving a bonus world resets its multiplier. With 4 levels per world, finished = 8 starts
    // the rate flow, while a bonus world after level 6 does not.
    if (bonusWasPlayed) {
        bonusWasPlayed = false;
        currentBonus = 1;
        // The rate flow comes after the bonus world that ends a world.
        if (finished % levelsPerWorld == 0) RunLinks::InitiateGameRate();
    }
    const std::string scene = LevelSceneName(currentLevel);
    co_await SwapLevelScene(scene);
    RunLinks::HideLoadingOverlay();
}

// Changes only the level shown. currentLevel stays, so a pick never moves the progress.
void GameManager::ChangeLevelForSelected(int selectedLevelId) {
    lastSelectedLevel = currentSelectedLevel;
    currentSelectedLevel = selectedLevelId;
    StartRoutine(ShowSelectedLevel());
}

Routine GameManager::ShowSelectedLevel() {
    RunLinks::ShowLoadingOverlay();
    co_await Wait::NextFrame();
    SaveDataManager::SetInt(ProjectConstants::ppCurrentSelectedLevel, currentSelectedLevel);
    // A pick from a bonus world leaves it: the level picked is what stands beside "UI" now.
    bonusWasPlayed = false;
    currentBonus = 1;
    const std::string scene = LevelSceneName(currentSelectedLevel);
    co_await SwapLevelScene(scene);
    co_await Wait::NextFrame();
    RunLinks::HideLoadingOverlay();
    if (BestJumpController::instance) BestJumpController::instance->Enable();
}

void GameManager::ActivateScene() {
    // Does nothing before the first load has begun.
    if (async) async->allowActivation = true;
}

int GameManager::GetCurrentWorldId() const {
    for (const World& world : worlds) {
        for (const Level& level : world.levelsData) {
            if (level.id == currentSelectedLevel) return world.id;
        }
    }
    return -1;
}

float GameManager::GetCurrentWorldProgress() const {
    const int id = GetCurrentWorldId();
    if (id < 0) return 0;
    // The id doubles as the index, so the table must hold each world at the position of its id.
    const World& world = worlds[std::size_t(id)];
    int finished = 0;
    for (const Level& level : world.levelsData) finished += level.CurrentLevelState == LevelState::Finished;
    // The world found holds at least the selected level, so the divisor is not 0. Three finished
    // levels of four give 0.75.
    return float(finished) / float(world.levelsData.size());
}

LevelState GameManager::GetCurrentSelectedLevelState() const {
    for (const World& world : worlds) {
        for (const Level& level : world.levelsData) {
            if (level.id == currentSelectedLevel) return level.CurrentLevelState;
        }
    }
    return LevelState::Locked;
}

// The stored level is not written, so the next start reads the real progress again.
void GameManager::UnlockAllLevels() {
    currentLevel = levelsAvailable;
    PrepareLevelsState();
}

// Called at start-up and at each loss of focus. While notifications are not ready nothing is
// stored, so a later call tries again; once it succeeds, the flag stops further ones.
void GameManager::ScheduleFirstCarNotification() {
    if (!RunLinks::NotificationsReady() || SaveDataManager::GetInt(firstTimeNotificationKey, 1) != 1) return;
    SaveDataManager::SetInt(firstTimeNotificationKey, 0);
    const auto due = WallClock::Now() + freeCarDelay;
    SaveDataManager::SetLong(timeToUnlockCarKey, due.time_since_epoch().count());
    RunLinks::SendFreeCarNotification(due.time_since_epoch().count());
}

void GameManager::OnFocus(bool focused) {
    if (!focused) {
        ScheduleFirstCarNotification();
        return;
    }
    if (SaveDataManager::GetInt(unlockFirstCarKey, 1) != 1) return;
    const std::int64_t due = SaveDataManager::GetLong(timeToUnlockCarKey, -1);
    // No due time has been stored yet.
    if (due < 0) return;
    const auto soon = WallClock::Now() + freeCarEarliness;
    // If the car is due at 12:00, coming back at 11:56 compares 12:01 with 12:00 and makes the
    // offer; coming back at 11:50 does not.
    if (soon.time_since_epoch().count() > due) CallAfter(freeCarOfferDelay, &GameManager::ShowNewCarToCollect);
}

void GameManager::ShowNewCarToCollect() {
    // Cleared before the check for a locked car, so the offer is used up even when the player
    // already owns them all.
    SaveDataManager::SetInt(unlockFirstCarKey, 0);
    RunLinks::CancelNotifications();
    Console::Error("Execute Free Car");
    if (CarsManager::instance && CarsManager::instance->GetFirstLockedCar()) RunLinks::ShowFreeCarPopup();
}

void GameManager::VideoStarted() {
    RunLinks::SendVideoStarted(currentSelectedLevel);
}

void GameManager::VideoSuccess() {
    RunLinks::SendVideoFinished(currentSelectedLevel);
}

}  // namespace Pelmora
