// The coins of a run, from its state as it stands.
#include "engine/core/Random.h"
#include "game/economy/Rewards.h"
#include "game/run/BestJumpController.h"
#include "game/run/DistanceCounter.h"
#include "game/run/GameManager.h"
#include "game/run/PlaceCounter.h"

namespace Pelmora {
namespace {

// What the run's pay depends on, as it stands.
Rewards::Run RunOf(const GameManager& game) {
    Rewards::Run run;
    run.selectedLevel = game.currentSelectedLevel;
    run.progressLevel = game.currentLevel;
    run.jumpShare = DistanceCounter::instance ? DistanceCounter::instance->GetJumpDistancePercentage() : 0;
    run.incomeFactor = Rewards::IncomeFactor(game.incomeUpgradeModifier, game.upgrades.upgradeLevelIncome);
    run.newBestJump = BestJumpController::instance && BestJumpController::instance->isSetNewBestJumpRecord;
    run.bonusWasPlayed = game.bonusWasPlayed;
    run.lastBonusLevelWorldId = game.lastBonusLevelWorldId;
    run.currentBonus = game.currentBonus;
    if (game.placeCounter) run.place = game.placeCounter->placeDisplay;
    return run;
}

}  // namespace

int GameManager::GetGoldForLevel() {
    return Rewards::GetGoldForLevel(RunOf(*this));
}

int GameManager::GetGoldForBestJump() {
    return Rewards::GetGoldForBestJump(RunOf(*this));
}

int GameManager::GetBonusGold() {
    constexpr int places = 4;  // a single player finishes in a random one of them, drawn at every call
    Rewards::Run run = RunOf(*this);
    if (onePlayer) run.place = Random().Range(1, places + 1);
    return Rewards::GetBonusGold(run);
}

}  // namespace Pelmora
