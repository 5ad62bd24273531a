/*
 * Checks the translation files themselves as well as the Localization class that serves them. Two
 * helpers reduce a file to its set of keys and a text to its set of placeholders, so that
 * languages can be compared with English as sets. The other tests go through Start, which picks a
 * language from the stored choice or the device's locale, and then through lookups and changes.
 * Restart stands for a new launch of the program, and stored settings survive it unless they are
 * deleted.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "engine/io/DataNode.h"
#include "engine/io/StoredSettings.h"
#include "engine/text/FontSet.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using LocalizationTest = EngineTest;

// A set ignores order and repetition, so a translation may move its placeholders: "{[0]} of {[1]}"
// equals "{[1]}: {[0]}". The pattern takes a single digit, so "{[10]}" is not found.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    static const std::regex placeholder(R"(\{\[\d\]\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// Every key of a translation file, categories joined to their terms.
std::set<std::string> Keys(const std::string& code) {
    std::set<std::string> keys;
    const DataNode file = DataNode::Load("localization/" + code + ".json");
    for (const auto& category : file.Keys()) {
        // A term directly at the top level has no category and keeps its bare name, such as
        // "Language Native Name"; nested ones become "Game/Go". Just one level of nesting is read.
        if (file[category].IsText()) {
            keys.insert(category);
        } else {
            for (const auto& term : file[category].Keys()) keys.insert(category + "/" + term);
        }
    }
    return keys;
}

TEST_F(LocalizationTest, TranslatesEveryTermIntoEveryLanguage) {
    const auto& languages = Localization::Languages();
    const std::vector<std::string> expected{"English", "Spanish", "Portuguese", "French", "German",
                                            "Polish",  "Russian", "Turkish",    "Arabic"};
    std::vector<std::string> names;
    for (const auto& language : languages) names.push_back(language.name);
    EXPECT_EQ(names, expected);

    const auto english = Keys("en");
    // Adding or removing a term changes this count, so it has to be updated together with the
    // files.
    EXPECT_EQ(english.size(), 96u);
    for (const auto& language : languages) {
        // Comparing whole sets catches surplus keys in a language as well as absent ones.
        EXPECT_EQ(Keys(language.code), english) << language.name;
        for (const auto& key : english) {
            const auto text = Localization::GetIn(key, language.name);
            EXPECT_FALSE(text.empty()) << language.name << ": " << key;
            EXPECT_EQ(Placeholders(text), Placeholders(Localization::GetIn(key, "English")))
                << language.name << ": " << key;
            // PlainText removes the tags it understands, so a text that comes back unchanged
            // contains none of them.
            EXPECT_EQ(PlainText(text), text) << language.name << ": " << key << " holds markup";
        }
    }
    // Checked after the loops so that it covers the lookups made in them.
    EXPECT_FALSE(Logged("has no translation"));
}

TEST_F(LocalizationTest, EveryTranslationCanBeDrawnInTheInterfaceFonts) {
    const auto fonts = FontSet::Interface();
    for (const auto& language : Localization::Languages()) {
        for (const auto& key : Keys("en")) {
            const auto text = icu::UnicodeString::fromUTF8(Localization::GetIn(key, language.name));
            // moveIndex32 steps by whole code points; adding 1 would stop in the middle of a
            // surrogate pair and look up half a character.
            for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
                const char32_t character = char32_t(text.char32At(at));
                // A line feed breaks the line and is not drawn, so no font has to hold it.
                if (character == U'\n') continue;
                EXPECT_TRUE(fonts->Has(fonts->FontFor(character), character))
                    << language.name << ": " << key << " has U+" << std::hex << std::uint32_t(character);
            }
        }
    }
}

TEST_F(LocalizationTest, StartsInTheDevicesLanguageWhenItIsOneOfOurs) {
    struct Case {
        const char* deviceLocale;
        const char* language;
    };
    const Case cases[] = {
        {"de-DE", "German"}, {"pt_BR", "Portuguese"}, {"ar-EG", "Arabic"},
        {"tr", "Turkish"},   {"ja-JP", "English"},    {"", "English"},
    };
    for (const auto& c : cases) {
        // Each row needs a fresh start with nothing stored, because a remembered choice would win
        // over the device's locale.
        Restart();
        StoredSettings::DeleteAll();
        Localization::Start(c.deviceLocale);
        EXPECT_EQ(Localization::CurrentLanguage(), c.language) << c.deviceLocale;
    }
}

TEST_F(LocalizationTest, RemembersTheChosenLanguageAndTellsOfChanges) {
    Localization::Start("de-DE");
    EXPECT_EQ(Localization::Get("Generic", "Play"), "Spielen");
    int changes = 0;
    Localization::Changed().Subscribe([&] { ++changes; });

    Localization::SetCurrentLanguage("Turkish");
    Localization::SetCurrentLanguage("Turkish");
    Localization::SetCurrentLanguage("Klingon");
    // Of the three calls one counts: the second repeats the current language and the third names
    // an unknown one, which is logged and leaves Turkish in place.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::CurrentLanguage(), "Turkish");
    EXPECT_EQ(Localization::CurrentLanguageCode(), "tr");
    EXPECT_EQ(Localization::Get("Hold Indicator/Perfect"), "Mükemmel");
    EXPECT_TRUE(Logged("Klingon"));

    // Settings are kept this time, so the stored Turkish must beat the German device locale.
    Restart();
    Localization::Start("de-DE");
    EXPECT_EQ(Localization::CurrentLanguage(), "Turkish");
}

TEST_F(LocalizationTest, LooksTermsUpByKeyInAnyLanguage) {
    Localization::Start("ar");
    EXPECT_TRUE(Localization::IsCurrentLanguageRightToLeft());
    EXPECT_EQ(Localization::Get("Upgrades/Engine"), "المحرك");
    // An empty category means the bare term, the same key that the next line passes whole.
    EXPECT_EQ(Localization::Get("", "Language Native Name"), "العربية");
    EXPECT_EQ(Localization::GetIn("Language Native Name", "Russian"), "Русский");
    EXPECT_EQ(Localization::CodeOf("Polish"), "pl");
    // Codes are matched without regard to case, and an unknown code gives an empty name.
    EXPECT_EQ(Localization::NameOf("FR"), "French");
    EXPECT_EQ(Localization::NameOf("xx"), "");
    EXPECT_TRUE(Localization::Has("Game/Go"));

    // A key that no language has reads as empty, never as the key, and is reported once.
    EXPECT_FALSE(Localization::Has("Game/Nothing"));
    EXPECT_EQ(Localization::Get("Game/Nothing"), "");
    EXPECT_EQ(Localization::Get("Game/Nothing"), "");
    EXPECT_EQ(LogCount("Game/Nothing"), 1);
    Localization::SetCurrentLanguage("English");
    EXPECT_FALSE(Localization::IsCurrentLanguageRightToLeft());
}

}  // namespace
}  // namespace Pelmora
