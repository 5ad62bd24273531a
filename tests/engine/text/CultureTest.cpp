/*
 * Runs tables of locales through Culture's number formatting, case changes and locale splitting,
 * and compares the results with exact strings. Calls that name a locale do not depend on the
 * current culture, which is state shared by the whole process. Two of the tests change that state
 * and do not put it back, so a check that omits the locale depends on what ran before it.
 */
#include <gtest/gtest.h>

#include "engine/text/Culture.h"

namespace Pelmora {
namespace {

TEST(Culture, FormatsNumbersWithTheSeparatorsOfEachCulture) {
    struct Case {
        const char* locale;
        double value;
        int minDecimals;
        int maxDecimals;
        bool grouped;
        const char* expected;
    };
    // The two decimal counts are a floor and a ceiling: 15.0 with 0 to 2 decimals gives "15",
    // while 123.456 with 0 to 1 gives "123.5".
    const Case cases[] = {
        {"en-US", 123.456, 0, 1, false, "123.5"},
        {"de-DE", 123.456, 0, 1, false, "123,5"},
        {"en-US", 15.0, 0, 2, false, "15"},
        {"en-US", 2.345, 0, 2, false, "2.35"},  // half away from zero
        {"en-US", -2.345, 0, 2, false, "-2.35"},
        {"en-US", 1234567.0, 0, 0, true, "1,234,567"},
        {"de-DE", 1234567.0, 0, 0, true, "1.234.567"},
        {"de_DE", 1234.0, 0, 0, true, "1.234"},
        {"es-ES", 1234.0, 0, 0, true, "1.234"},  // groups of three even below ten thousand
        {"fr-FR", 1234.5, 1, 1, true, "1\u202F234,5"},
        {"en-US", 1234.0, 0, 0, false, "1234"},
        {"ar-EG", 1234.5, 0, 1, true, "1,234.5"},  // Latin digits, never Arabic-Indic ones
        {"ru-RU", 1234.5, 0, 1, true, "1\u00A0234,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture::FormatNumber(c.value, c.minDecimals, c.maxDecimals, c.grouped, c.locale), c.expected)
            << c.locale << " " << c.value;
    }
    // This value does not fit in 32 bits, so the call needs a 64-bit integer all the way through.
    EXPECT_EQ(Culture::FormatInteger(9876543210, true, "de-DE"), "9.876.543.210");
    EXPECT_EQ(Culture::FormatInteger(-5000000, false, "de-DE"), "-5000000");
}

TEST(Culture, FormatsInTheCurrentCultureOnceTold) {
    // The point is expected before any culture is chosen, so this line must run before SetCurrent.
    EXPECT_EQ(Culture::FormatNumber(2.5, 0, 1, false), "2.5");
    Culture::SetCurrent("pl-PL");
    EXPECT_EQ(Culture::FormatNumber(2.5, 0, 1, false), "2,5");
}

TEST(Culture, ChangesCaseByTheRulesOfEachLanguage) {
    struct Case {
        const char* locale;
        const char* text;
        const char* upper;
        const char* lower;
    };
    // Turkish pairs i with İ and ı with I, so "istanbul" has two different capitals here. Upper
    // case can also be longer: ß becomes SS.
    const Case cases[] = {
        {"tr-TR", "istanbul IĞDIR", "İSTANBUL IĞDIR", "istanbul ığdır"},
        {"en-US", "istanbul IĞDIR", "ISTANBUL IĞDIR", "istanbul iğdir"},
        {"de-DE", "Straße", "STRASSE", "straße"},
        {"ru-RU", "Привет", "ПРИВЕТ", "привет"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture::ToUpper(c.text, c.locale), c.upper) << c.locale;
        EXPECT_EQ(Culture::ToLower(c.text, c.locale), c.lower) << c.locale;
    }
    Culture::SetCurrent("tr-TR");
    EXPECT_EQ(Culture::ToLowerInvariant("ID_Level"), "id_level");
    EXPECT_EQ(Culture::ToUpperInvariant("deu"), "DEU");
}

TEST(Culture, FindsTheLanguageAndRegionOfALocale) {
    struct Case {
        const char* locale;
        const char* language;
        const char* region;
    };
    // Hyphen and underscore both separate the parts. A bare language still yields a region, so
    // "ar" gives "EG", and an empty locale gives two empty parts.
    const Case cases[] = {
        {"de-DE", "de", "DE"}, {"pt_BR", "pt", "BR"}, {"fr", "fr", "FR"},
        {"ar", "ar", "EG"},    {"en-GB", "en", "GB"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture::LanguageOf(c.locale), c.language) << c.locale;
        EXPECT_EQ(Culture::RegionOf(c.locale), c.region) << c.locale;
    }
}

}  // namespace
}  // namespace Pelmora
