/*
 * Checks the names and parameters that analytics events are built with, for levels, videos,
 * purchases, upgrades and views. The tests run once per device language: the fixture sets the
 * culture before a test and puts "en" back after it, so the language does not leak into later
 * tests. Expected names are written out in full and compared exactly, so a change in padding, case
 * or event order fails here.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/Culture.h"
#include "sdk/game/AnalyticsEvents.h"

namespace Pelmora {
namespace {

using Parameters = std::map<std::string, std::string>;

struct Named {
    AnalyticsEvent event;
    std::string name;
};

// Every name is checked on a Turkish device too, whose language lowers "I" to a dotless "ı".
class AnalyticsEventsTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Culture::SetCurrent(GetParam()); }
    void TearDown() override { Culture::SetCurrent("en"); }
};

// Start, fail and car names take the number as it is, while the video names pad it to two digits:
// 7 becomes "07", and 42 and 123 stay as they are.
TEST_P(AnalyticsEventsTest, NamesAreTheServicesOwn) {
    // Product names are lowered without regard to the device language: "INAPP_I" must give
    // "inapp_i", where Turkish rules would give a dotless "ı" in both places.
    const std::vector<Named> cases{
        {AnalyticsEvents::LevelStart(3), "level_start_3"},
        {AnalyticsEvents::LevelStart(12), "level_start_12"},
        {AnalyticsEvents::LevelFail(7), "level_failed_7"},
        {AnalyticsEvents::VideoPerLevelStarted(7), "ad_video_level_07_show"},
        {AnalyticsEvents::VideoPerLevelStarted(42), "ad_video_level_42_show"},
        {AnalyticsEvents::VideoPerLevelStarted(123), "ad_video_level_123_show"},
        {AnalyticsEvents::VideoPerLevelFinished(5), "ad_video_level_05_success"},
        {AnalyticsEvents::UnlockCar(13), "car_unlocked_13"},
        {AnalyticsEvents::PurchaseSuccess("PelmoraIO_NoAds"), "purchase_success_pelmoraio_noads"},
        {AnalyticsEvents::PurchaseFail("pelmoraio_GoldenTank"), "purchase_fail_pelmoraio_goldentank"},
        {AnalyticsEvents::PurchaseSuccess("INAPP_I"), "purchase_success_inapp_i"},
    };
    for (const Named& c : cases) {
        EXPECT_EQ(c.event.name, c.name);
        // These events carry their number or product in the name, so no parameters may come with
        // them.
        EXPECT_TRUE(c.event.parameters.empty()) << c.name;
    }
}

TEST_P(AnalyticsEventsTest, UpgradesAreSentUpToTenThenEveryTenth) {
    struct Case {
        UpgradeType type;
        int level;
        std::optional<std::string> name;
    };
    // Levels 1 to 10 are sent, and after that just the multiples of ten: 20 and 100 have a name,
    // while 11, 19 and 101 have none.
    const std::vector<Case> cases{
        {UpgradeType::Engine, 1, "upgrade_engine_1"},   {UpgradeType::Engine, 10, "upgrade_engine_10"},
        {UpgradeType::Engine, 11, std::nullopt},        {UpgradeType::Engine, 19, std::nullopt},
        {UpgradeType::Income, 20, "upgrade_income_20"}, {UpgradeType::Boost, 5, "upgrade_boost_5"},
        {UpgradeType::Boost, 100, "upgrade_boost_100"}, {UpgradeType::Income, 101, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto event = AnalyticsEvents::Upgrade(c.type, c.level);
        // An event that is not sent is turned into an empty optional, so one comparison covers
        // both the missing event and the name.
        EXPECT_EQ(event ? std::optional(event->name) : std::nullopt, c.name) << c.level;
    }
}

TEST_P(AnalyticsEventsTest, CompletedLevelsCarryTheirNumberAndStopPaddingAtAHundred) {
    // Level 5 gives two events in this order: a general one with the plain number "5" as its
    // parameter, and one with the padded number in its name. From level 100 the second is left
    // out, so 99 is the last level with a name of its own.
    const std::vector<AnalyticsEvent> five{{"level_completed", Parameters{{"level_id", "5"}}}, {"level_05_completed"}};
    EXPECT_EQ(AnalyticsEvents::LevelCompleted(5), five);
    const std::vector<AnalyticsEvent> ninetyNine{{"level_completed", Parameters{{"level_id", "99"}}},
                                                 {"level_99_completed"}};
    EXPECT_EQ(AnalyticsEvents::LevelCompleted(99), ninetyNine);
    const std::vector<AnalyticsEvent> hundred{{"level_completed", Parameters{{"level_id", "100"}}}};
    EXPECT_EQ(AnalyticsEvents::LevelCompleted(100), hundred);
    EXPECT_EQ(AnalyticsEvents::VideoForContinue(8),
              (AnalyticsEvent{"video_for_continue", Parameters{{"level_id", "8"}}}));
}

TEST_P(AnalyticsEventsTest, ScreenAndPopupNamesTurnIntoLowerCaseWords) {
    // Each capital starts a new word with an underscore before it, the first one included:
    // "WorldSelect" gives "_world_select". "Intro" and "IapIncentiveAds" begin with the letter
    // that Turkish lowers differently.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"None", "_none"},
        {"WorldSelect", "_world_select"},
        {"IapIncentiveAds", "_iap_incentive_ads"},
        {"PlayerPersonalization", "_player_personalization"},
        {"Intro", "_intro"},
    };
    for (const auto& [value, suffix] : cases) EXPECT_EQ(AnalyticsEvents::ViewSuffix(value), suffix);
}

INSTANTIATE_TEST_SUITE_P(Devices, AnalyticsEventsTest, ::testing::Values("en-US", "tr-TR"));

}  // namespace
}  // namespace Pelmora
