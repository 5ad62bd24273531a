#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/economy/UpgradeType.h"
#include "game/economy/Upgrades.h"
#include "game/levels/LevelTable.h"
#include "game/run/QteResult.h"
#include "game/run/RunRecord.h"

namespace Pelmora {

class PlaceCounter;
class PlayersDataController;
class Rigidbody;
class SceneObject;
struct SceneLoad;
class Transform;
namespace VehicleBehaviour {
class WheelVehicle;
}

// The run's scene singleton, on the scene "UI": the player's progress, the level table, the level scenes, and one run
// after another from spawning the cars to the finish or a fail. Screens, cameras and props follow a run through its
// events. The upgrade levels live in `upgrades`; the coins of a run are worked out here from its state.
class GameManager : public Component {
public:
    using UpgradeType = Pelmora::UpgradeType;
    using LevelState = Pelmora::LevelState;
    using World = Pelmora::World;
    using Level = Pelmora::Level;

    // The last one created.
    static inline Ref<GameManager> instance;

    // Content: the car templates by car id (ids 0 to 4 are the rivals' pool), and the switches of the game's modes.
    std::vector<Template> cars;
    std::string forcedLevel;          // when set, the scene loaded at start-up in place of the selected level's
    bool sameParametersOnAi = false;  // rivals get the player's engine strength
    bool disableCardboard = false;
    bool disableBarrels = false;
    bool onePlayer = false;  // no rivals, and a random place
    bool uiDisableMainComponents = false;
    bool uiDisableQteComponent = false;  // the hold ring is not shown; a press still grades the dive
    bool uiDisableLevelCompleteTween = false;
    bool uiDisableProgressBarBoostAdditionalText = false;
    float uiCountdownDurationTimescale = 1;  // speed factor of the start countdown
    bool enableCameraTrackFlyby = false;
    bool enableCameraTrackFlybyOnlyOnce = false;
    bool cameraFlybyPlayed = false;  // cleared after every level-scene change
    bool levelsDisableRoadLineRenderer = false;
    Ref<PlaceCounter> placeCounter;
    Ref<PlayersDataController> playersDataController;

    // The run's events, in the order a run raises them.
    Event<> onGamePrepare;        // the cars of a run were spawned
    Event<> onGameStarted;        // the countdown is over
    Event<> qteStart;             // the player's dive window opened
    Event<QteResult> qteFinish;   // the dive was graded
    Event<> onFinishLineReached;  // the player passed the finish line
    Event<> onGameFailed;         // the player entered a fail zone
    Event<> onGameFinish;         // the run ended, won or failed
    Event<> onResetLevel;         // the level was cleared for the next run

    // The player's car of the run under way; empty between runs.
    Ref<Rigidbody> playerRigidbody;
    Ref<Transform> playerTransform;
    Ref<VehicleBehaviour::WheelVehicle> playerController;
    std::vector<Ref<SceneObject>> aiCars;

    // The run's state.
    bool gamePrepared = false;         // the cars are spawned
    bool gameStarted = false;          // under way
    bool metaReached = false;          // the player crossed the finish line in this run
    bool checkVelocity = false;        // the end-of-run speed watch is on
    float averageVelocity = 0;         // m/s, of the speed watch
    float nosPercentageValue = 1;      // boost left, 0 to 1
    float qteProgress = 0;             // the dive window's progress, 0 to 1
    int gamesPlayed = 0;               // runs prepared since start-up
    int placeForPlayer = 2;            // index of the player's start place
    Vec3 transitionOnStart{0, 0, 10};  // m the cars roll in from behind their places
    RunRecord lastRun;                 // the run under way, or the last one

    // Progress. Reading and writing these does not touch the stored settings; the operations below store them.
    int currentSelectedCar = 1;
    int currentLevel = 1;             // the newest level reached, 1-based
    int currentSelectedLevel = 1;     // the level whose scene is loaded, 1-based
    Upgrades upgrades;                // the three upgrade levels, with their events onUpgradeEngine and the like
    float engineUpgradeModifier = 1;  // remote strength factors of the upgrades
    float boostUpgradeModifier = 1;
    float incomeUpgradeModifier = 1;

    // The level table.
    std::vector<World> worlds;
    int levelsAvailable = 28;
    int worldAmount = 8;
    int levelsPerWorld = 4;

    // Bonus worlds.
    float currentBonus = 1;            // the glass walls' multiplier
    bool bonusWasPlayed = false;       // the loaded scene is a bonus world
    int lastBonusLevelWorldId = 0;     // N of the loaded "BonusWorld"+N
    int lastSelectedLevel = 1;         // the level shown before a level pick
    std::shared_ptr<SceneLoad> async;  // the last scene load begun

    void Bind(Fields& fields) override;

    // Boot, progress, the level table and the level scenes.
    void Initialize();
    void PrepareLevelsState();
    void StartLoading();
    void ScheduleFirstCarNotification();
    // After a won run or a bonus world, on to the next level or a bonus world.
    void ChangeLevel();
    // Shows the level the player picked.
    void ChangeLevelForSelected(int selectedLevelId);
    void ActivateScene();
    int GetCurrentWorldId() const;          // -1 when no world holds the selected level
    float GetCurrentWorldProgress() const;  // the finished share of that world, 0 to 1
    LevelState GetCurrentSelectedLevelState() const;
    void UnlockAllLevels();  // for the developer menu; not stored
    void ShowNewCarToCollect();
    void VideoStarted();
    void VideoSuccess();
    // "Level"+N, or "BonusWorld"+N, as loaded beside "UI"; empty while none is.
    const std::string& LoadedLevelScene() const { return loadedScene; }

    // The run.
    void PrepareLevel();
    void PrepareDistances();
    void StartGame();
    void ResetLevel();
    void GameFinish();
    void GameFail();
    void RestartAfterTime();
    void EnableControllers();
    void FinishLineReached();
    void ShowNosBar();
    // The player's car touched the final ground.
    void PlayerLanded();
    void SpawnCars();
    void SpawnPlayer();
    void SpawnEnemies();
    void SetStartCarsPosition();

    // Rewards and upgrades.
    int GetGoldForLevel();
    int GetGoldForBestJump();
    int GetBonusGold();
    void UpgradeEngine() { upgrades.UpgradeEngine(); }
    void UpgradeBoost() { upgrades.UpgradeBoost(); }
    void UpgradeIncome() { upgrades.UpgradeIncome(); }
    void DecreaseEngine() { upgrades.DecreaseEngine(); }
    void DecreaseBoost() { upgrades.DecreaseBoost(); }
    void DecreaseIncome() { upgrades.DecreaseIncome(); }
    int GetUpgradePrice(UpgradeType type) const { return upgrades.GetUpgradePrice(type); }
    int UpgradeLevelEngine() const { return upgrades.upgradeLevelEngine; }
    int UpgradeLevelBoost() const { return upgrades.upgradeLevelBoost; }
    int UpgradeLevelIncome() const { return upgrades.upgradeLevelIncome; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

private:
    Routine LoadLevel();
    Routine ChangeForBonusLevel();
    Routine ChangeLevelAsync();
    Routine ShowSelectedLevel();
    // Unloads what is loaded beside "UI", loads `scene` in its place and makes it the active scene.
    Task<> SwapLevelScene(std::string scene);
    void WatchSpeed();
    void RecordRest();
    // A step of this run after `seconds`; a reset cancels it.
    void CallLater(float seconds, void (GameManager::*step)());

    std::string loadedScene;
    double startedAt = 0;  // s, of the run under way
    double landedAt = 0;
    std::vector<RoutineHandle> pendingRunSteps;
};

}  // namespace Pelmora
