/*
 * Checks the typed readers and writers laid over the stored settings: 64-bit numbers kept as
 * decimal text, flags kept as the integer 1, and integers held within a range. Many checks write
 * through one layer and read through the other, which pins the stored form as well as the round
 * trip.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/io/StoredSettings.h"
#include "game/settings/SaveDataManager.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using StoredValuesTest = EngineTest;

TEST_F(StoredValuesTest, SixtyFourBitValuesReadBackTheirDecimalText) {
    // 2147483648 is the first value too large for a 32-bit int, and the last two are the ends of
    // the 64-bit range. The default of 7 below equals none of them, so it cannot pass for a value
    // read back.
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{-42}, std::int64_t{2147483648}, std::numeric_limits<std::int64_t>::max(),
          std::numeric_limits<std::int64_t>::min()}) {
        SaveDataManager::SetLong("_game_vc_Coins", value);
        EXPECT_EQ(StoredSettings::GetText("_game_vc_Coins"), std::to_string(value));
        EXPECT_EQ(SaveDataManager::GetLong("_game_vc_Coins", 7), value);
    }
    EXPECT_EQ(SaveDataManager::GetLong("absent", -3), -3);
}

TEST_F(StoredValuesTest, ALongWhoseTextIsNoWholeNumberReadsAsTheDefaultAndIsReported) {
    // The last text is one more than the largest 64-bit value.
    const char* const texts[] = {"", "abc", "12abc", "1.5", "1e3", "0x10", "--1", "9223372036854775808"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        StoredSettings::SetText("TimeToUnlockCar", text);
        // The count is taken anew for each text because earlier rounds have already logged the
        // same key; each read must add exactly one report.
        const int before = LogCount("TimeToUnlockCar");
        EXPECT_EQ(SaveDataManager::GetLong("TimeToUnlockCar", 99), 99);
        EXPECT_EQ(LogCount("TimeToUnlockCar"), before + 1);
    }

    // A value of another kind is absent, not faulty.
    StoredSettings::SetInt("TimeToUnlockCar", 5);
    EXPECT_EQ(SaveDataManager::GetLong("TimeToUnlockCar", 99), 99);
}

TEST_F(StoredValuesTest, FlagsAreTrueOnlyForOne) {
    // Nothing is stored yet, so both calls return their default; this has to come before the first
    // SetBool.
    EXPECT_TRUE(SaveDataManager::GetBool("ppGameRateCalled", true));
    EXPECT_FALSE(SaveDataManager::GetBool("ppGameRateCalled", false));

    SaveDataManager::SetBool("ppGameRateCalled", true);
    EXPECT_EQ(StoredSettings::GetInt("ppGameRateCalled"), 1);
    EXPECT_TRUE(SaveDataManager::GetBool("ppGameRateCalled", false));

    for (const int stored : {0, 2, -1}) {
        StoredSettings::SetInt("ppGameRateCalled", stored);
        // The default is true here, so a false result must come from the stored number. 2 and -1
        // do not count as true.
        EXPECT_FALSE(SaveDataManager::GetBool("ppGameRateCalled", true)) << stored;
    }
}

TEST_F(StoredValuesTest, AnIntOutsideItsRangeIsBroughtIntoIt) {
    struct Case {
        int stored;
        int expected;
    };
    // Both ends of the range are allowed. 16 becomes 15 and not the default 0, so a value outside
    // is moved to the nearest end.
    for (const Case& c :
         {Case{5, 5}, Case{0, 0}, Case{15, 15}, Case{-1, 0}, Case{16, 15}, Case{std::numeric_limits<int>::min(), 0}}) {
        StoredSettings::SetInt("ppCurrentCarId", c.stored);
        EXPECT_EQ(SaveDataManager::GetIntWithin("ppCurrentCarId", 0, 0, 15), c.expected) << c.stored;
    }
    EXPECT_TRUE(Logged("ppCurrentCarId"));

    StoredSettings::Delete("ppCurrentCarId");
    // With the key deleted there is nothing to clamp, and the default of 3 is returned.
    EXPECT_EQ(SaveDataManager::GetIntWithin("ppCurrentCarId", 3, 0, 15), 3);
}

}  // namespace
}  // namespace Pelmora
