/*
 * Builds event names and parameters from plain values, without sending anything or keeping state.
 * A level goes either into the name or into a "level_id" parameter, and LevelCompleted uses both
 * forms.
 */
#include "sdk/game/AnalyticsEvents.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"

namespace Pelmora::AnalyticsEvents {
namespace {

constexpr int everyUpgradeUntil = 10;  // after it, only every tenth level is sent
constexpr int upgradeSpacing = 10;
constexpr int paddedLevelsBelow = 100;  // the per-level completion event stops here

std::map<std::string, std::string> LevelParameter(int level) {
    return {{"level_id", std::to_string(level)}};
}

}  // namespace

AnalyticsEvent LevelStart(int level) {
    return {Format("level_start_{}", level)};
}

AnalyticsEvent LevelFail(int level) {
    return {Format("level_failed_{}", level)};
}

// Level 7 gives "level_completed" with level_id "7", then "level_07_completed"; level 100 gives
// only the first.
std::vector<AnalyticsEvent> LevelCompleted(int level) {
    std::vector<AnalyticsEvent> events{{"level_completed", LevelParameter(level)}};
    if (level < paddedLevelsBelow) events.push_back({Format("level_{:02}_completed", level)});
    return events;
}

// Two digits are a minimum width: level 5 becomes "05", while 120 stays "120".
AnalyticsEvent VideoPerLevelStarted(int level) {
    return {Format("ad_video_level_{:02}_show", level)};
}

AnalyticsEvent VideoPerLevelFinished(int level) {
    return {Format("ad_video_level_{:02}_success", level)};
}

AnalyticsEvent VideoForContinue(int level) {
    return {"video_for_continue", LevelParameter(level)};
}

AnalyticsEvent PurchaseSuccess(std::string_view productId) {
    return {"purchase_success_" + ToLowerAscii(productId)};
}

AnalyticsEvent PurchaseFail(std::string_view productId) {
    return {"purchase_fail_" + ToLowerAscii(productId)};
}

std::optional<AnalyticsEvent> Upgrade(UpgradeType type, int level) {
    // Levels up to 10 all pass; 11 to 19 give none, and 20 is sent again.
    if (level > everyUpgradeUntil && level % upgradeSpacing != 0) return std::nullopt;
    return AnalyticsEvent{Format("upgrade_{}_{}", ToLowerAscii(NameOf(type)), level)};
}

AnalyticsEvent UnlockCar(int carId) {
    return {Format("car_unlocked_{}", carId)};
}

// Each capital gets its own underscore, so "ABTest" would become "_a_b_test". Other characters,
// digits included, are copied unchanged.
std::string ViewSuffix(std::string_view valueName) {
    std::string suffix;
    for (const char c : valueName) {
        if (c >= 'A' && c <= 'Z') {
            suffix += '_';
            suffix += char(c - 'A' + 'a');
        } else {
            suffix += c;
        }
    }
    return suffix;
}

}  // namespace Pelmora::AnalyticsEvents
