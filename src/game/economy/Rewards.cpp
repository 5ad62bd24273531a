/*
 * Works out a run's coins in three separate parts from the Run alone, with no state of its own.
 * After a bonus world the level and jump parts are 0, and GetBonusGold pays for the world instead
 * of the place. Each part is scaled by the income factor before its final truncation.
 */
#include "game/economy/Rewards.h"

#include <array>
#include <cstdint>

#include "game/economy/Saturating.h"

namespace Pelmora::Rewards {
namespace {

constexpr float incomeStep = 0.05f;                      // per income level
constexpr float levelCoins = 40;                         // per selected level
constexpr float bestJumpCoins = 20;                      // per selected level, for the whole jump
constexpr std::int64_t bonusWorldCoins = 250;            // per bonus world, and once more
constexpr std::array<int, 4> placeCoins{40, 25, 16, 8};  // per progress level, for places 1 to 4

}  // namespace

float IncomeFactor(float incomeUpgradeModifier, int upgradeLevelIncome) {
    return 1 + incomeUpgradeModifier * (static_cast<float>(upgradeLevelIncome) * incomeStep);
}

int GetGoldForLevel(const Run& run) {
    if (run.bonusWasPlayed) return 0;
    const float level = static_cast<float>(run.selectedLevel);
    const float fixed = levelCoins * level;
    // At level 3 with a share of 0.5 and a factor of 1, this is 0.5 x 40 x 3 = 60 on top of the
    // fixed 120, so 180 coins. A negative share takes away from the fixed part.
    const float byJump = run.jumpShare * levelCoins * level;
    return Saturating::Truncate((fixed + byJump) * run.incomeFactor);
}

int GetGoldForBestJump(const Run& run) {
    if (run.bonusWasPlayed || !run.newBestJump) return 0;
    return Saturating::Truncate(run.jumpShare * bestJumpCoins * static_cast<float>(run.selectedLevel) *
                                run.incomeFactor);
}

int GetBonusGold(const Run& run) {
    std::int64_t coins = 0;
    if (run.bonusWasPlayed) {
        const std::int64_t world = Saturating::Add(
            Saturating::Multiply(bonusWorldCoins, std::int64_t{run.lastBonusLevelWorldId}), bonusWorldCoins);
        // World 2 is worth 2 x 250 + 250 = 750, and a bonus of 1.5 makes it 1125. The fraction is
        // dropped here and once more after the income factor.
        coins = Saturating::Truncate(run.currentBonus * static_cast<float>(world));
    } else if (run.place >= 1 && run.place <= static_cast<int>(placeCoins.size())) {
        // The condition above keeps the index within the table. Second place at progress level 3
        // gives 3 x 25 = 75.
        coins = Saturating::Multiply(std::int64_t{run.progressLevel}, std::int64_t{placeCoins[run.place - 1]});
    }
    return Saturating::Truncate(run.incomeFactor * static_cast<float>(Saturating::Narrow(coins)));
}

}  // namespace Pelmora::Rewards
