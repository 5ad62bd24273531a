#pragma once

#include "engine/core/Event.h"
#include "game/economy/UpgradeType.h"

namespace Pelmora {

// The player's three upgrade levels, each stored as soon as it changes. A level starts at 1; the developer menu may
// lower it to 0.
class Upgrades {
public:
    // Far beyond what any player can pay for; stored levels are kept within 0 and this.
    static constexpr int maxLevel = 9999;

    int upgradeLevelEngine = 1;
    int upgradeLevelBoost = 1;
    int upgradeLevelIncome = 1;

    Event<> onUpgradeEngine;
    Event<> onUpgradeBoost;
    Event<> onUpgradeIncome;

    // Reads the stored levels.
    void Load();

    int Level(UpgradeType type) const;

    // One level up, stored, announced and sent to analytics. Nothing happens at the highest level.
    void Upgrade(UpgradeType type);
    void UpgradeEngine() { Upgrade(UpgradeType::Engine); }
    void UpgradeBoost() { Upgrade(UpgradeType::Boost); }
    void UpgradeIncome() { Upgrade(UpgradeType::Income); }

    // One level down and stored, quietly; nothing at 0.
    void Decrease(UpgradeType type);
    void DecreaseEngine() { Decrease(UpgradeType::Engine); }
    void DecreaseBoost() { Decrease(UpgradeType::Boost); }
    void DecreaseIncome() { Decrease(UpgradeType::Income); }

    // The coin price of the next level, with the remote price tuning.
    int GetUpgradePrice(UpgradeType type) const;
};

}  // namespace Pelmora
