/*
 * Maps an upgrade type to a Track of member pointers and a storage key, so that one body serves
 * all three upgrades. The levels in memory are what prices and steps work from, so Load has to run
 * before either for the stored levels to count. Each step changes the member first and then stores
 * it.
 */
#include "game/economy/Upgrades.h"

#include <optional>

#include "game/economy/UpgradePrices.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"
#include "sdk/game/Analytics.h"

namespace Pelmora {
namespace {

constexpr int startLevel = 1;

// Where one upgrade keeps its level, stores it, and announces a step up.
struct Track {
    // Pointers to members are tied to no object; the methods apply them to `this`.
    int Upgrades::*level;
    Event<> Upgrades::*onUpgrade;
    const char* key;
};

// None for a value outside the three upgrades.
std::optional<Track> TrackOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::Boost:
            return Track{&Upgrades::upgradeLevelBoost, &Upgrades::onUpgradeBoost,
                         ProjectConstants::ppUpgradeLevelBoost};
        case UpgradeType::Engine:
            return Track{&Upgrades::upgradeLevelEngine, &Upgrades::onUpgradeEngine,
                         ProjectConstants::ppUpgradeLevelEngine};
        case UpgradeType::Income:
            return Track{&Upgrades::upgradeLevelIncome, &Upgrades::onUpgradeIncome,
                         ProjectConstants::ppUpgradeLevelIncome};
    }
    return std::nullopt;
}

}  // namespace

void Upgrades::Load() {
    for (const UpgradeType type : {UpgradeType::Boost, UpgradeType::Engine, UpgradeType::Income}) {
        // No check is needed, since the loop names only types that TrackOf knows.
        const Track track = *TrackOf(type);
        // The fallback is 1 but the lower limit is 0, because Decrease may have stored a 0 that
        // has to survive the next start.
        this->*track.level = SaveDataManager::GetIntWithin(track.key, startLevel, 0, maxLevel);
    }
}

int Upgrades::Level(UpgradeType type) const {
    const auto track = TrackOf(type);
    return track ? this->*track->level : 0;
}

// No coins are taken here, so paying is a separate step for the caller.
void Upgrades::Upgrade(UpgradeType type) {
    const auto track = TrackOf(type);
    if (!track || this->*track->level >= maxLevel) return;
    int& level = this->*track->level;
    level += 1;
    // The new level is in memory and handed to the settings before the event, so a handler that
    // reads either finds it there.
    SaveDataManager::SetInt(track->key, level);
    (this->*track->onUpgrade).Raise();
    Analytics::OnUpgrade(type, level);
}

void Upgrades::Decrease(UpgradeType type) {
    const auto track = TrackOf(type);
    if (!track || this->*track->level <= 0) return;
    int& level = this->*track->level;
    level -= 1;
    SaveDataManager::SetInt(track->key, level);
}

int Upgrades::GetUpgradePrice(UpgradeType type) const {
    // A value outside the three upgrades costs nothing.
    if (!TrackOf(type)) return 0;
    // The default tuning argument is evaluated at each call, so the remote numbers are asked for
    // every time.
    return UpgradePrices::GetUpgradePrice(Level(type));
}

}  // namespace Pelmora
