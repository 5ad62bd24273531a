#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/UpgradeType.h"

// The names of the game's analytics events, which the analytics service receives exactly as built here. Only ASCII
// letters are lowered, so that no device's language rules change a name.
namespace Pelmora {

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

namespace AnalyticsEvents {

AnalyticsEvent LevelStart(int level);
AnalyticsEvent LevelFail(int level);
// "level_completed" with the level, then "level_NN_completed" for levels below 100.
std::vector<AnalyticsEvent> LevelCompleted(int level);
AnalyticsEvent VideoPerLevelStarted(int level);
AnalyticsEvent VideoPerLevelFinished(int level);
AnalyticsEvent VideoForContinue(int level);
AnalyticsEvent PurchaseSuccess(std::string_view productId);
AnalyticsEvent PurchaseFail(std::string_view productId);
// None for the levels above 10 that are not a multiple of 10.
std::optional<AnalyticsEvent> Upgrade(UpgradeType type, int level);
AnalyticsEvent UnlockCar(int carId);
// "WorldSelect" as "_world_select".
std::string ViewSuffix(std::string_view valueName);

}  // namespace AnalyticsEvents

}  // namespace Pelmora
