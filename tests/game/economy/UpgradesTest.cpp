/*
 * Checks the three upgrade levels, for engine, boost and income, which live in an Upgrades object
 * and in the stored settings. Load has to come first, as it brings in the stored levels; raising
 * one then stores it and fires that upgrade's own event.
 */
#include <gtest/gtest.h>

#include "engine/io/StoredSettings.h"
#include "game/economy/Upgrades.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using UpgradesTest = EngineTest;

TEST_F(UpgradesTest, EachUpgradeRaisesItsOwnLevelStoresItAndAnnouncesIt) {
    Upgrades upgrades;
    upgrades.Load();
    int engine = 0, boost = 0, income = 0;
    upgrades.onUpgradeEngine.Subscribe([&] { ++engine; });
    upgrades.onUpgradeBoost.Subscribe([&] { ++boost; });
    upgrades.onUpgradeIncome.Subscribe([&] { ++income; });

    upgrades.UpgradeEngine();
    upgrades.UpgradeEngine();
    upgrades.UpgradeIncome();
    EXPECT_EQ(upgrades.upgradeLevelEngine, 3);
    EXPECT_EQ(upgrades.upgradeLevelBoost, 1);
    EXPECT_EQ(upgrades.upgradeLevelIncome, 2);
    EXPECT_EQ(engine, 2);
    EXPECT_EQ(boost, 0);
    EXPECT_EQ(income, 1);
    // Levels start at 1, so two upgrades lead to 3 and a price of 3 * 100. A type outside the enum
    // costs 0.
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType::Engine), 300);
    EXPECT_EQ(upgrades.GetUpgradePrice(static_cast<UpgradeType>(7)), 0);

    RunFrames();
    Restart();
    Upgrades again;
    again.Load();
    EXPECT_EQ(again.Level(UpgradeType::Engine), 3);
    EXPECT_EQ(again.Level(UpgradeType::Income), 2);
}

TEST_F(UpgradesTest, DecreasesStopAtZeroAndStoredLevelsAreKeptInRange) {
    StoredSettings::SetInt("ppUpgradeLevelEngine", 1);
    StoredSettings::SetInt("ppUpgradeLevelBoost", -4);
    StoredSettings::SetInt("ppUpgradeLevelIncome", 2000000000);
    Upgrades upgrades;
    upgrades.Load();
    EXPECT_EQ(upgrades.upgradeLevelBoost, 0);
    EXPECT_EQ(upgrades.upgradeLevelIncome, Upgrades::maxLevel);

    int announced = 0;
    upgrades.onUpgradeEngine.Subscribe([&] { ++announced; });
    // Engine goes from 1 to 0 and stays there on the second call. A decrease is stored like an
    // upgrade but not announced.
    upgrades.DecreaseEngine();
    upgrades.DecreaseEngine();
    upgrades.DecreaseBoost();
    EXPECT_EQ(upgrades.upgradeLevelEngine, 0);
    EXPECT_EQ(upgrades.upgradeLevelBoost, 0);
    EXPECT_EQ(StoredSettings::GetInt("ppUpgradeLevelEngine", -1), 0);
    EXPECT_EQ(announced, 0);

    // The highest level stays where it is.
    upgrades.UpgradeIncome();
    EXPECT_EQ(upgrades.upgradeLevelIncome, Upgrades::maxLevel);
}

}  // namespace
}  // namespace Pelmora
