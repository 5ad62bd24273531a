/*
 * Checks the price of an upgrade as a function of its level and a tuning of slope and base.
 * Expected prices sit on both sides of each tier boundary, and extreme tunings show that the
 * result stays between 0 and the largest int.
 */
#include <limits>

#include <gtest/gtest.h>

#include "game/economy/UpgradePrices.h"

namespace Pelmora {
namespace {

constexpr int largest = std::numeric_limits<int>::max();

struct PriceCase {
    int level;
    UpgradePrices::Tuning tuning;
    int expected;
};

// With slope 100 a level adds 100 up to level 49, then 150 from 50, 200 from 100, 300 from 150 and
// 400 from 200. Level 60 with slope 10 is 49 * 10 + 11 * 15 = 655. The base is added once.
TEST(UpgradePricesTest, RiseInFiveTiersThatMeetAtTheirBoundaries) {
    const UpgradePrices::Tuning defaults;
    const UpgradePrices::Tuning tens{10, 0};
    const UpgradePrices::Tuning based{100, 30};
    for (const PriceCase& c : {
             PriceCase{0, defaults, 0},
             PriceCase{1, defaults, 100},
             PriceCase{49, defaults, 4900},
             PriceCase{50, defaults, 5050},
             PriceCase{99, defaults, 12400},
             PriceCase{100, defaults, 12600},
             PriceCase{149, defaults, 22400},
             PriceCase{150, defaults, 22700},
             PriceCase{199, defaults, 37400},
             PriceCase{200, defaults, 37800},
             PriceCase{201, defaults, 38200},
             PriceCase{60, tens, 655},
             PriceCase{1, based, 130},
             PriceCase{200, based, 37830},
         }) {
        EXPECT_EQ(UpgradePrices::GetUpgradePrice(c.level, c.tuning), c.expected)
            << "level " << c.level << ", slope " << c.tuning.slope << ", base " << c.tuning.base;
    }
}

// A negative slope or base counts as 0 by itself, leaving the other in force. In the last row the
// first 49 levels still just fit an int, and the next tier goes past it.
TEST(UpgradePricesTest, NoRemoteValueMakesAPriceNegativeOrWrapRound) {
    for (const PriceCase& c : {
             PriceCase{10, {-100, 0}, 0},
             PriceCase{10, {-100, 50}, 50},
             PriceCase{10, {100, -5000}, 1000},
             PriceCase{-3, {100, 0}, 0},
             PriceCase{9999, {largest, 0}, largest},
             PriceCase{1, {100, largest}, largest},
             PriceCase{largest, {largest, largest}, largest},
             PriceCase{75, {largest / 49, 0}, largest},
         }) {
        EXPECT_EQ(UpgradePrices::GetUpgradePrice(c.level, c.tuning), c.expected)
            << "level " << c.level << ", slope " << c.tuning.slope << ", base " << c.tuning.base;
    }
}

TEST(UpgradePricesTest, UseTheDefaultsWhileNoRemoteValueIsThere) {
    EXPECT_EQ(UpgradePrices::GetUpgradePrice(50), 5050);
}

}  // namespace
}  // namespace Pelmora
