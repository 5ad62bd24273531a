/*
 * Pins the gold a run pays to exact whole numbers. One Run record goes through three separate
 * functions, for the level, for a best jump and for the bonus, and the table gives the expected
 * result of each. Fractions are cut off, not rounded, so a tiny change in the income factor can
 * cost a coin.
 */
#include <limits>

#include <gtest/gtest.h>

#include "game/economy/Rewards.h"

namespace Pelmora {
namespace {

constexpr int largest = std::numeric_limits<int>::max();

// Income level 1 with modifier 1: the float just below 1.05, on which the truncations below depend.
const float defaultIncome = Rewards::IncomeFactor(1, 1);

TEST(RewardsTest, TheDefaultIncomeFactorIsTheFloatBelowOnePointOhFive) {
    EXPECT_EQ(defaultIncome, 1.05f);
    EXPECT_LT(double(defaultIncome), 1.05);
    // Both results fit 1 + 0.05 * level * modifier: 1.05 for (1, 1) and 2 for (2, 10).
    EXPECT_EQ(Rewards::IncomeFactor(2, 10), 2.0f);
}

TEST(RewardsTest, ANormalLevelPaysByJumpShareBestJumpAndPlace) {
    struct Case {
        const char* what;
        Rewards::Run run;
        int level, bestJump, bonus;
    };
    // The first row fits 40 * 3 * 1.5 * 1.05 = 189, which the float below 1.05 turns into 188.
    // Level and best-jump gold follow selectedLevel, the place bonus progressLevel; the third row
    // tells them apart with 2 and 5. Places beyond the fourth, and place 0, earn no bonus.
    const Case cases[] = {
        {"level 3, half the jump, second",
         {.selectedLevel = 3,
          .progressLevel = 3,
          .jumpShare = 0.5f,
          .incomeFactor = defaultIncome,
          .newBestJump = true,
          .place = 2},
         188,
         31,
         78},
        {"no new best",
         {.selectedLevel = 3, .progressLevel = 3, .jumpShare = 0.5f, .incomeFactor = defaultIncome, .place = 1},
         188,
         0,
         125},
        {"beyond the finish",
         {.selectedLevel = 2,
          .progressLevel = 5,
          .jumpShare = 1.5f,
          .incomeFactor = 1,
          .newBestJump = true,
          .place = 3},
         200,
         60,
         80},
        {"short of the ramp",
         {.selectedLevel = 2, .progressLevel = 2, .jumpShare = -0.5f, .incomeFactor = 1, .place = 4},
         40,
         0,
         16},
        {"fifth", {.selectedLevel = 1, .progressLevel = 9, .jumpShare = 0, .incomeFactor = 1, .place = 5}, 40, 0, 0},
        {"no place", {.selectedLevel = 1, .progressLevel = 9, .jumpShare = 0, .incomeFactor = 1, .place = 0}, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Rewards::GetGoldForLevel(c.run), c.level);
        EXPECT_EQ(Rewards::GetGoldForBestJump(c.run), c.bestJump);
        EXPECT_EQ(Rewards::GetBonusGold(c.run), c.bonus);
    }
}

TEST(RewardsTest, ABonusWorldPaysByItsGlassWallsAlone) {
    const Rewards::Run run{.selectedLevel = 10,
                           .progressLevel = 10,
                           .jumpShare = 1,
                           .incomeFactor = defaultIncome,
                           .newBestJump = true,
                           .bonusWasPlayed = true,
                           .lastBonusLevelWorldId = 2,
                           .currentBonus = 1.5f,
                           .place = 1};
    EXPECT_EQ(Rewards::GetGoldForLevel(run), 0);
    EXPECT_EQ(Rewards::GetGoldForBestJump(run), 0);
    // This fits 1125 times the income factor, 1181.25, cut down to a whole number.
    EXPECT_EQ(Rewards::GetBonusGold(run), 1181);
}

// Converting a float outside the int range to int is undefined in C++, so the limit has to be
// applied before the conversion.
TEST(RewardsTest, AmountsBeyondTheIntRangeStopAtItsEnd) {
    EXPECT_EQ(Rewards::GetGoldForLevel({.selectedLevel = largest, .jumpShare = 1}), largest);
    EXPECT_EQ(Rewards::GetGoldForBestJump({.selectedLevel = largest, .jumpShare = 1, .newBestJump = true}), largest);
    EXPECT_EQ(Rewards::GetBonusGold({.progressLevel = largest, .incomeFactor = 2, .place = 1}), largest);
    EXPECT_EQ(Rewards::GetBonusGold({.bonusWasPlayed = true, .lastBonusLevelWorldId = largest, .currentBonus = 1e30f}),
              largest);
    EXPECT_EQ(Rewards::GetGoldForLevel({.selectedLevel = 1, .jumpShare = -1e30f}), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace Pelmora
