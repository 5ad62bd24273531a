/*
 * Checks how the text of a remote parameter becomes a flag, an integer, a float or a string, the
 * type of the fallback choosing the overload of Parse. Text that is not wholly a value of that
 * type gives the fallback. The last test reads parameters by name and expects the caller's default
 * while nothing has been fetched.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/text/Culture.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using RemoteParametersTest = EngineTest;

TEST_F(RemoteParametersTest, FlagsParseOnlyTrueAndFalse) {
    struct Case {
        const char* text;
        bool fallback;
        bool expected;
    };
    // The fallbacks are chosen to expose a lenient parser: "1" falls back to false and "0" to
    // true, the opposite of what reading them as numbers would give. Case and surrounding spaces
    // do not matter.
    for (const Case& c :
         {Case{"true", false, true}, Case{" TRUE ", false, true}, Case{"False", true, false}, Case{"1", false, false},
          Case{"0", true, true}, Case{"yes", false, false}, Case{"", true, true}}) {
        EXPECT_EQ(RemoteParameters::Parse(c.text, c.fallback), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(RemoteParametersTest, IntegersAreWholeSigned32BitNumbers) {
    struct Case {
        const char* text;
        int expected;
    };
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
    // int. As text, that number is one past the largest int and gives the fallback; it is neither
    // wrapped nor clamped.
    for (const Case& c :
         {Case{"42", 42}, Case{" -7 ", -7}, Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1},
          Case{"2147483648", 100}, Case{"1.5", 100}, Case{"12abc", 100}, Case{"", 100}, Case{"ten", 100}}) {
        EXPECT_EQ(RemoteParameters::Parse(c.text, 100), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(RemoteParametersTest, FloatsFollowTheCulturesDecimalSeparator) {
    struct Case {
        const char* locale;
        const char* text;
        float expected;
    };
    constexpr float fallback = 9;
    // The other culture's separator is refused, not skipped as a grouping mark: "1.25" under de-DE
    // gives 9, not 125. "1e50" is beyond the range of a float.
    for (const Case& c :
         {Case{"en-US", "2.25", 2.25f}, Case{"en-US", " -0.5 ", -0.5f}, Case{"en-US", "3", 3.0f},
          Case{"en-US", "1,5", fallback}, Case{"de-DE", "1,25", 1.25f}, Case{"de-DE", "1.25", fallback},
          Case{"fr-FR", "0,75", 0.75f}, Case{"en-US", "abc", fallback}, Case{"en-US", "", fallback},
          Case{"en-US", "1e50", fallback}, Case{"en-US", "nan", fallback}, Case{"en-US", "inf", fallback}}) {
        Culture::SetCurrent(c.locale);
        EXPECT_EQ(RemoteParameters::Parse(c.text, fallback), c.expected) << c.locale << " \"" << c.text << '"';
    }
}

TEST_F(RemoteParametersTest, TextFallsBackOnlyWhenEmpty) {
    EXPECT_EQ(RemoteParameters::Parse("", std::string("store")), "store");
    // A single space is kept as it is, whereas the number and flag parsers ignore spaces around a
    // value.
    EXPECT_EQ(RemoteParameters::Parse(" ", std::string("store")), " ");
}

TEST_F(RemoteParametersTest, GiveTheirDefaultsBeforeAnythingIsFetched) {
    EXPECT_EQ(RemoteParameters::GetParameter(ProjectConstants::rpUpgradePriceModifier, 100), 100);
    EXPECT_EQ(RemoteParameters::GetParameter(ProjectConstants::rpIncomeUpgradeModifier, 1.0f), 1.0f);
    EXPECT_TRUE(RemoteParameters::GetParameter(ProjectConstants::rpAllowPlayerPersonalization, true));
    EXPECT_EQ(RemoteParameters::GetParameter(ProjectConstants::rpUrlGameStoreAndroid, "page"), "page");
    EXPECT_EQ(RemoteParameters::GetParameterString(ProjectConstants::rpUrlGameStoreAndroid), "");
}

}  // namespace
}  // namespace Pelmora
