#pragma once

// What a run pays. Every amount is worked out in 32-bit floats, one rounding per operation in the order written, and
// truncated toward zero at the end; the coins depend on each rounding. An amount beyond the int range stops at its
// end.
namespace Pelmora::Rewards {

// What the pay of one run depends on.
struct Run {
    int selectedLevel = 1;  // the level played, which scales the level and jump coins
    int progressLevel = 1;  // the newest level reached, which scales the place coins
    float jumpShare = 0;    // (landing z - jump-start z) / (finish z - jump-start z); may lie outside 0 to 1
    float incomeFactor = 1;
    bool newBestJump = false;

    bool bonusWasPlayed = false;  // a bonus world pays by its glass walls alone
    int lastBonusLevelWorldId = 0;
    float currentBonus = 1;  // the glass walls' multiplier

    int place = 1;  // 1-based; from 5 on a place pays nothing
};

// 1 + modifier x (income level x 0.05).
float IncomeFactor(float incomeUpgradeModifier, int upgradeLevelIncome);

// (40 S + s 40 S) F, or 0 after a bonus world.
int GetGoldForLevel(const Run& run);

// s 20 S F for a new best jump, else 0.
int GetGoldForBestJump(const Run& run);

// The bonus world's glass-wall coins, or else the place coins, times F.
int GetBonusGold(const Run& run);

}  // namespace Pelmora::Rewards
