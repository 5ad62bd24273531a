#include "game/economy/Upgrades.h"

#include "game/economy/UpgradePrices.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"
#include "sdk/game/Analytics.h"

namespace Pelmora {
namespace {

constexpr int startLevel = 1;

const char* KeyOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::Boost: return ProjectConstants::ppUpgradeLevelBoost;
        case UpgradeType::Engine: return ProjectConstants::ppUpgradeLevelEngine;
        case UpgradeType::Income: return ProjectConstants::ppUpgradeLevelIncome;
    }
    return nullptr;
}

}  // namespace

void Upgrades::Load() {
    for (const UpgradeType type : {UpgradeType::Boost, UpgradeType::Engine, UpgradeType::Income}) {
        *LevelOf(type) = SaveDataManager::GetIntWithin(KeyOf(type), startLevel, 0, maxLevel);
    }
}

int* Upgrades::LevelOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::Boost: return &upgradeLevelBoost;
        case UpgradeType::Engine: return &upgradeLevelEngine;
        case UpgradeType::Income: return &upgradeLevelIncome;
    }
    return nullptr;
}

int Upgrades::Level(UpgradeType type) const {
    switch (type) {
        case UpgradeType::Boost: return upgradeLevelBoost;
        case UpgradeType::Engine: return upgradeLevelEngine;
        case UpgradeType::Income: return upgradeLevelIncome;
    }
    return 0;
}

void Upgrades::Upgrade(UpgradeType type) {
    int* level = LevelOf(type);
    if (!level || *level >= maxLevel) return;
    *level += 1;
    SaveDataManager::SetInt(KeyOf(type), *level);
    switch (type) {
        case UpgradeType::Boost: onUpgradeBoost.Raise(); break;
        case UpgradeType::Engine: onUpgradeEngine.Raise(); break;
        case UpgradeType::Income: onUpgradeIncome.Raise(); break;
    }
    Analytics::OnUpgrade(type, *level);
}

void Upgrades::Decrease(UpgradeType type) {
    int* level = LevelOf(type);
    if (!level || *level <= 0) return;
    *level -= 1;
    SaveDataManager::SetInt(KeyOf(type), *level);
}

int Upgrades::GetUpgradePrice(UpgradeType type) const {
    // A value outside the three upgrades costs nothing.
    if (!KeyOf(type)) return 0;
    return UpgradePrices::GetUpgradePrice(Level(type));
}

}  // namespace Pelmora
