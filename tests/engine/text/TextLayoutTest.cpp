/*
 * Lays out text with the real interface fonts and checks the geometry that comes back. Markup is
 * parsed, shaped into runs of glyphs per font and direction, and then broken into lines and placed
 * in a box whose y axis points up. The tests address results by character index, which counts
 * letters, blanks, line feeds and icons but not tags. One font set, with its glyph atlas, is
 * shared by the tests, so glyphs added by one test are still there for the next.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/text/FontSet.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"

namespace Pelmora {
namespace {

// The set's order: the interface's type, then the fallbacks for other scripts, then for Arabic.
constexpr int interfaceFont = 0;
// These indices are compared with the font numbers in shaped glyphs, so they must follow any
// change in the order of the set.
constexpr int arabicFont = 2;

class TextLayoutTest : public ::testing::Test {
protected:
    static FontSet& Fonts() {
        // Built on first use and kept until the program ends, so the fonts are loaded once and the
        // atlas keeps growing from test to test.
        static const auto fonts = FontSet::Interface();
        return *fonts;
    }

    // The default box is wide enough for short samples to stay on one line, so tests that want
    // wrapping pass their own.
    static TextLayout Lay(std::string_view markup, TextSettings settings = {}, Rect box = {{0, 0}, {1000, 500}}) {
        return LayOutText(markup, settings, box, Fonts());
    }

    // Finds the first glyph drawn for a character. The result refers into the layout, which must
    // outlive it, so callers keep the layout in a variable. When nothing matches, the test is
    // marked as failed and the first glyph stands in, which requires that the layout has at least
    // one glyph.
    static const GlyphQuad& Glyph(const TextLayout& layout, int character) {
        const auto found = std::find_if(layout.glyphs.begin(), layout.glyphs.end(),
                                        [&](const GlyphQuad& glyph) { return glyph.character == character; });
        EXPECT_NE(found, layout.glyphs.end()) << "no glyph for character " << character;
        return found != layout.glyphs.end() ? *found : layout.glyphs.front();
    }

    static float CentreX(const GlyphQuad& glyph) { return (glyph.min.x + glyph.max.x) / 2; }
    static float CentreY(const GlyphQuad& glyph) { return (glyph.min.y + glyph.max.y) / 2; }

    // The tolerance absorbs rounding in the placed coordinates, so text that exactly fills its box
    // still counts as inside.
    static bool Inside(Rect inner, Rect outer) {
        constexpr float tolerance = 0.05f;
        return inner.min.x >= outer.min.x - tolerance && inner.min.y >= outer.min.y - tolerance &&
               inner.max.x <= outer.max.x + tolerance && inner.max.y <= outer.max.y + tolerance;
    }

    // Flattens paragraphs and runs into one list, keeping the order in which the shaper gives
    // them. Callers therefore look a letter up by its cluster, not by its position in the list.
    // The glyphs are copied because the shaped text lives only as long as the loop.
    static std::vector<ShapedGlyph> ShapedGlyphs(std::string_view text) {
        std::vector<ShapedGlyph> glyphs;
        for (const auto& paragraph : ShapedText::Shape(RichText::Parse(text), Fonts(), nullptr).paragraphs) {
            for (const auto& run : paragraph.runs) glyphs.insert(glyphs.end(), run.glyphs.begin(), run.glyphs.end());
        }
        return glyphs;
    }
};

TEST_F(TextLayoutTest, ShapesEachScriptInItsFontAndDirection) {
    struct Case {
        const char* text;
        int font;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"Race", interfaceFont, false},
        {"Гонка", interfaceFont, false},
        {"Yarış", interfaceFont, false},
        {"سباق", arabicFont, true},
    };
    for (const auto& c : cases) {
        const auto shaped = ShapedText::Shape(RichText::Parse(c.text), Fonts(), nullptr);
        // Both counts are asserted before indexing, so a wrong split ends the test and nothing is
        // read out of range. A word in one script and style should form a single run.
        ASSERT_EQ(shaped.paragraphs.size(), 1u) << c.text;
        ASSERT_EQ(shaped.paragraphs[0].runs.size(), 1u) << c.text;
        const auto& run = shaped.paragraphs[0].runs[0];
        EXPECT_EQ(run.rightToLeft, c.rightToLeft) << c.text;
        for (const auto& glyph : run.glyphs) {
            EXPECT_EQ(glyph.font, c.font) << c.text;
            // Glyph 0 is the one a font shows for characters it lacks.
            EXPECT_NE(glyph.glyph, 0u) << c.text << ": a missing glyph";
            EXPECT_GT(glyph.advance, 0) << c.text;
        }
        // The shaper lists glyphs left to right on screen, so a right-to-left run starts with its last character.
        const bool descending = std::is_sorted(run.glyphs.rbegin(), run.glyphs.rend(),
                                               [](const auto& a, const auto& b) { return a.cluster < b.cluster; });
        EXPECT_EQ(descending, c.rightToLeft) << c.text;
    }
}

TEST_F(TextLayoutTest, JoinsArabicLettersInTheirContextualForms) {
    // Beh, yeh and teh: initial, medial and final in the word, each unlike the letter standing alone.
    const std::u8string letters[] = {u8"ب", u8"ي", u8"ت"};
    // The clusters are 0 for beh, 1 for yeh and 2 for teh, matching the order of the letters array
    // whatever order the glyphs come in.
    const auto word = ShapedGlyphs("بيت");
    ASSERT_EQ(word.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // A u8 literal holds char8_t, which does not convert to std::string by itself, so the
        // bytes are copied over.
        const auto alone = ShapedGlyphs(std::string(letters[i].begin(), letters[i].end()));
        ASSERT_EQ(alone.size(), 1u);
        const auto joined = std::find_if(word.begin(), word.end(), [&](const auto& g) { return g.cluster == i; });
        ASSERT_NE(joined, word.end());
        EXPECT_NE(joined->glyph, alone[0].glyph) << "letter " << i << " stands isolated inside the word";
    }
    // Colours and sizes that change inside a word leave its letters joined.
    const auto tagged = ShapedGlyphs("ب<color=#FFEA00>ي</color><size=50%>ت</size>");
    ASSERT_EQ(tagged.size(), word.size());
    // Glyph numbers are compared because they identify the joined form; advances could rightly
    // differ with the smaller size.
    for (std::size_t i = 0; i < word.size(); ++i) EXPECT_EQ(tagged[i].glyph, word[i].glyph);
}

TEST_F(TextLayoutTest, TakesEachCharacterFromTheFirstFontThatHasIt) {
    const char32_t characters[] = {U'A', U'ж', U'ğ', U'ب', U'א', U'★', U'→'};
    for (const char32_t character : characters) {
        const int font = Fonts().FontFor(character);
        EXPECT_TRUE(Fonts().Has(font, character)) << std::uint32_t(character);
        // FontFor must return the lowest index that has the character, so each earlier font is
        // required to lack it. For a character in font 0 this loop does nothing.
        for (int before = 0; before < font; ++before) EXPECT_FALSE(Fonts().Has(before, character));
    }
    EXPECT_GT(Fonts().FontFor(U'ب'), interfaceFont);

    // Within one line: the star and the Arabic come from fallbacks, the Latin around them from the interface's type.
    const auto glyphs = ShapedGlyphs("Go ★ بسرعة go");
    // The clusters are Go 0 and 1, the star 3, the Arabic word 5 to 9, and go 11 and 12. The
    // blanks at 2, 4 and 10 match no branch, so their font is left open.
    for (const auto& glyph : glyphs) {
        if (glyph.cluster <= 1 || glyph.cluster >= 11) {
            EXPECT_EQ(glyph.font, interfaceFont);
        } else if (glyph.cluster == 3) {
            EXPECT_TRUE(Fonts().Has(glyph.font, U'★'));
        } else if (glyph.cluster >= 5 && glyph.cluster <= 9) {
            EXPECT_EQ(glyph.font, arabicFont);
        }
    }
}

TEST_F(TextLayoutTest, PutsRightToLeftTextInVisualOrderWithNumbersAndLatinReadingLeftToRight) {
    const auto arabic = Lay("سباق");
    // Character 0 is read first, so in Arabic it stands furthest to the right.
    EXPECT_GT(CentreX(Glyph(arabic, 0)), CentreX(Glyph(arabic, 3)));

    // Characters: عدد (0-2), space, 2 (4), 5 (5), space, coins (7-11).
    const auto mixed = Lay("عدد 25 coins");
    // The Arabic at the start makes the whole paragraph right-to-left. On screen, from left to
    // right, the line reads "coins", "25" and then the Arabic word, and the four checks pin that
    // order one pair at a time.
    EXPECT_LT(CentreX(Glyph(mixed, 4)), CentreX(Glyph(mixed, 5))) << "the number is reversed";
    EXPECT_LT(CentreX(Glyph(mixed, 7)), CentreX(Glyph(mixed, 11))) << "the Latin word is reversed";
    EXPECT_LT(CentreX(Glyph(mixed, 11)), CentreX(Glyph(mixed, 4))) << "the Latin word should end the line on the left";
    EXPECT_LT(CentreX(Glyph(mixed, 5)), CentreX(Glyph(mixed, 0))) << "the Arabic should begin on the right";

    // A left-to-right paragraph keeps an Arabic word in its place, reversed within itself.
    const auto latin = Lay("Win سباق now");
    // Win is 0 to 2, the Arabic word 4 to 7 and now 9 to 11. Character 7, the last of the Arabic,
    // is therefore the one nearest to Win.
    EXPECT_LT(CentreX(Glyph(latin, 0)), CentreX(Glyph(latin, 7)));
    EXPECT_GT(CentreX(Glyph(latin, 4)), CentreX(Glyph(latin, 7)));
    EXPECT_LT(CentreX(Glyph(latin, 7)), CentreX(Glyph(latin, 9)));
}

TEST_F(TextLayoutTest, WrapsWithinTheBoxInEachScript) {
    const char* texts[] = {
        "Boost and fly further than the others on every course",
        "Ускоряйся и лети дальше всех соперников на каждой трассе",
        "Her parkurda rakiplerinden daha uzağa uç ve hızlan",
        "تسارع وحلق أبعد من المنافسين في كل مسار",
        "Supercalifragilisticexpialidocious",
    };
    // The box is 300 wide and 1000 high: narrow enough to force a break in each sample, and tall
    // enough that height is never the reason for not fitting. The last sample has no blank, so it
    // has to break inside the word.
    const Rect box{{10, 10}, {310, 1010}};
    for (const char* text : texts) {
        const auto layout = Lay(text, {.fontSize = 40}, box);
        EXPECT_GT(layout.lineCount, 1) << text;
        EXPECT_TRUE(layout.fits) << text;
        EXPECT_TRUE(Inside(layout.bounds, box)) << text;
        // The first character stands on the first line, the last on the last.
        EXPECT_GT(CentreY(Glyph(layout, 0)), CentreY(Glyph(layout, layout.characterCount - 1))) << text;
    }
    // Without wrapping the text stays on one line and says it does not fit.
    const auto unwrapped = Lay(texts[0], {.fontSize = 40, .wrap = false}, box);
    EXPECT_EQ(unwrapped.lineCount, 1);
    // The width still counts when wrapping is off, so a line that runs past the box is reported
    // and not quietly accepted.
    EXPECT_FALSE(unwrapped.fits);
}

TEST_F(TextLayoutTest, ShrinksToFitTheBoxInEachScript) {
    const char* texts[] = {
        "You've finished the level in first place!",
        "Вы закончили уровень на первом месте!",
        "Seviyeyi birinci sırada bitirdin!",
        "لقد أنهيت المستوى في المركز الأول!",
    };
    const Rect box{{0, 0}, {400, 120}};
    const TextSettings shrinking{.autoSize = true, .minSize = 10, .maxSize = 100};
    for (const char* text : texts) {
        const auto layout = Lay(text, shrinking, box);
        EXPECT_TRUE(layout.fits) << text;
        // Strictly between the limits means that the size was really searched for; a value equal
        // to 100 or 10 could just be a limit returned as it is.
        EXPECT_LT(layout.fontSize, 100) << text;
        EXPECT_GT(layout.fontSize, 10) << text;
        EXPECT_TRUE(Inside(layout.bounds, box)) << text;
        // A little larger would not fit.
        EXPECT_FALSE(Lay(text, {.fontSize = layout.fontSize + 1}, box).fits) << text;
    }
    // Short text stops at maxSize even though the box has room to spare.
    EXPECT_FLOAT_EQ(Lay("Go", shrinking, box).fontSize, 100);
    const auto tooLong =
        Lay("A sentence far too long to fit in such a small box at any allowed size", shrinking, {{0, 0}, {60, 20}});
    // Text that cannot fit stays at minSize and reports it, so callers must read fits and not rely
    // on the size alone.
    EXPECT_FLOAT_EQ(tooLong.fontSize, 10);
    EXPECT_FALSE(tooLong.fits);
}

TEST_F(TextLayoutTest, AlignsTheLinesInTheBox) {
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float x;  // of the bounds' left, centre or right, as aligned
        float y;
    };
    // The box runs from 100 to 1000 across and from 100 to 500 up, so its centre is (550, 300).
    // Top is the larger y.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 100, 500},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 550, 300},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1000, 100},
    };
    for (const auto& c : cases) {
        const auto layout =
            Lay("Tap to race\nGo", {.horizontal = c.horizontal, .vertical = c.vertical}, {{100, 100}, {1000, 500}});
        const Rect b = layout.bounds;
        // The edge that is compared follows the alignment, because the other edges depend on the
        // width and height of the text itself.
        const float x = c.horizontal == HorizontalAlignment::Left     ? b.min.x
                        : c.horizontal == HorizontalAlignment::Center ? b.Center().x
                                                                      : b.max.x;
        const float y = c.vertical == VerticalAlignment::Top      ? b.max.y
                        : c.vertical == VerticalAlignment::Middle ? b.Center().y
                                                                  : b.min.y;
        EXPECT_NEAR(x, c.x, 0.01f);
        EXPECT_NEAR(y, c.y, 0.01f);
        EXPECT_EQ(layout.lineCount, 2);
    }
    const float plain = Lay("a\nb").bounds.Size().y;
    // Two layouts that differ in lineSpacing alone isolate its effect. There is one gap between
    // two lines, so the 0.5 counts once and makes the text 18 units taller.
    EXPECT_NEAR(Lay("a\nb", {.lineSpacing = 0.5f}).bounds.Size().y - plain, 18, 0.01f);
}

TEST_F(TextLayoutTest, SizesAndRaisesTaggedCharacters) {
    const auto layout =
        Lay("1<voffset=0.35em><size=50%>st</size></voffset> <color=#FFEA00>x</color>", {.fontSize = 60});
    const GlyphQuad& one = Glyph(layout, 0);
    const GlyphQuad& s = Glyph(layout, 1);
    EXPECT_FLOAT_EQ(one.fieldScale, 60);
    // fieldScale is the size a glyph is drawn at: 50% of 60 is 30.
    EXPECT_FLOAT_EQ(s.fieldScale, 30);
    // The raise is 0.35 × 60 = 21, measured on the base size and not on the halved one; 0.35 × 30
    // would give just 10.5.
    EXPECT_GT(s.min.y - one.min.y, 20);
    // Tags take no index, so "1st x" puts x at 4.
    EXPECT_EQ(Glyph(layout, 4).color, Color::FromHex(0xFFEA00));
    EXPECT_EQ(one.color, Colors::white);
}

TEST_F(TextLayoutTest, LeavesRoomForInlineIcons) {
    TextSettings settings{.fontSize = 50};
    // An icon is as high as the font size and its width is that height times this ratio, so at
    // size 50 index 0 is 50 wide and index 1 is 100 wide.
    settings.spriteAspect = [](const InlineSprite& sprite) { return sprite.index == 1 ? 2.0f : 1.0f; };
    const auto layout = Lay("15k<sprite=\"fontSprites\" index=0> <sprite=\"fontSprites\" index=1>Claim", settings);
    ASSERT_EQ(layout.sprites.size(), 2u);
    const auto& coin = layout.sprites[0];
    const auto& video = layout.sprites[1];
    EXPECT_EQ(coin.sprite, (InlineSprite{"fontSprites", "", 0}));
    EXPECT_EQ(coin.character, 3);
    EXPECT_NEAR(coin.rect.Size().y, 50, 0.01f);
    EXPECT_NEAR(coin.rect.Size().x, 50, 0.01f);
    EXPECT_NEAR(video.rect.Size().x, 100, 0.01f);
    EXPECT_GT(coin.rect.min.x, CentreX(Glyph(layout, 2)));
    EXPECT_LT(video.rect.max.x, CentreX(Glyph(layout, 6)));
    // 15k is 0 to 2, the first icon 3, the blank 4, the second icon 5 and Claim 6 to 10, which
    // makes 11.
    EXPECT_EQ(layout.characterCount, 11);

    // In a box that the price fits without its coin, the coin goes with the price to the next line.
    const float width = Lay("Price: 15k", {.fontSize = 50, .wrap = false}).bounds.Size().x + 5;
    // The width leaves 5 units after the price, too few for an icon 50 wide. The break falls at
    // the blank (6), so both k (9) and the icon (10) belong on the second line.
    const auto price = Lay("Price: 15k<sprite=0>", settings, {{0, 0}, {width, 500}});
    ASSERT_EQ(price.lineCount, 2);
    EXPECT_EQ(price.characters[9].line, 1);
    EXPECT_EQ(price.characters[10].line, 1);
}

TEST_F(TextLayoutTest, TellsWhereEachCharacterStands) {
    const auto latin = Lay("Go 🏁\nwin", {.horizontal = HorizontalAlignment::Left});
    // Go is 0 and 1, the blank 2, the flag 3, the line feed 4 and win 5 to 7. The flag counts once
    // although it takes two UTF-16 units.
    ASSERT_EQ(latin.characters.size(), 8u);
    const auto& go = latin.characters;
    EXPECT_FLOAT_EQ(go[0].box.min.x, 0);
    // Boxes on a line touch, each starting where the one before ends, so a position on the line
    // falls into some character's box.
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(go[std::size_t(i)].box.min.x, go[std::size_t(i - 1)].box.max.x, 0.01f);
    EXPECT_GT(go[3].box.Size().x, 0) << "a character beyond the first plane";
    EXPECT_EQ(go[4].box.Size().x, 0) << "the line feed stands at the end of its line";
    EXPECT_FLOAT_EQ(go[4].box.min.x, go[3].box.max.x);
    EXPECT_EQ(go[5].line, 1);
    EXPECT_FLOAT_EQ(go[5].box.min.x, 0);
    // With y pointing up, the second line is lower when its top is no higher than the bottom of
    // the first.
    EXPECT_LT(go[5].box.max.y, go[0].box.min.y + 0.01f);

    const auto arabic = Lay("سباق سريع", {.horizontal = HorizontalAlignment::Right}, {{0, 0}, {1000, 500}});
    const auto& letters = arabic.characters;
    EXPECT_TRUE(letters[0].rightToLeft);
    EXPECT_FLOAT_EQ(letters[0].box.max.x, 1000);
    // In right-to-left text the boxes touch the other way round: the next character ends where
    // this one starts.
    EXPECT_NEAR(letters[1].box.max.x, letters[0].box.min.x, 0.01f);
    EXPECT_GT(letters[4].box.Size().x, 0) << "a blank inside the line has its width";

    // A blank where the line breaks draws nothing and takes no room.
    const auto wrapped = Lay("Boost and fly", {.fontSize = 40}, {{0, 0}, {150, 500}});
    ASSERT_GT(wrapped.lineCount, 1);
    // Boost is 0 to 4, so the blank at 5 is where the line breaks. It still has an entry, on the
    // line it ends, which keeps the indices in step with the text.
    EXPECT_EQ(wrapped.characters[5].line, 0);
    EXPECT_EQ(wrapped.characters[5].box.Size().x, 0);
    EXPECT_EQ(wrapped.characters[6].line, 1);
}

TEST_F(TextLayoutTest, AppliesLooksCharacterByCharacter) {
    const auto layout = Lay("ab c");
    // There are two looks for four characters. Characters past the end of the list keep their
    // colour and place, as the third glyph shows below.
    const CharacterLook looks[] = {{.color = Color::FromHex(0x69E718), .alpha = 0, .scale = 2}, {.alpha = 0.5f}};
    const auto looked = ApplyCharacterLooks(layout, looks);
    // A look with alpha 0 still keeps its glyph, so the result can be matched with the layout by
    // index.
    ASSERT_EQ(looked.size(), layout.glyphs.size());
    EXPECT_NEAR(looked[0].max.x - looked[0].min.x, 2 * (layout.glyphs[0].max.x - layout.glyphs[0].min.x), 0.01f);
    // Scaling works about the glyph's own centre, so the width doubles while the centre stays put.
    EXPECT_NEAR(CentreX(looked[0]), CentreX(layout.glyphs[0]), 0.01f);
    EXPECT_EQ(looked[0].color, Color::FromHex(0x69E718).WithAlpha(0));
    EXPECT_FLOAT_EQ(looked[1].color.a, 0.5f);
    EXPECT_EQ(looked[2].color, Colors::white);
    EXPECT_EQ(looked[2].min, layout.glyphs[2].min);
}

TEST_F(TextLayoutTest, KeepsEachGlyphOnceInTheAtlas) {
    Lay("Coins");
    // The version is copied after a first layout has put these letters in the atlas, so it does
    // not matter whether an earlier test had added them already.
    const auto version = Fonts().Atlas().Pages().at(0).version;
    Lay("Coins");
    Lay("<size=200%>Coins</size>");
    // Neither a repeat nor twice the size adds anything, so one stored glyph serves all sizes.
    EXPECT_EQ(Fonts().Atlas().Pages().at(0).version, version);
    Lay("Z");
    // The atlas is shared, so this holds only while no earlier test has laid out a Z; other
    // samples have to avoid that letter.
    EXPECT_GT(Fonts().Atlas().Pages().at(0).version, version);
}

TEST_F(TextLayoutTest, SetsAnyInputWithoutFailing) {
    // Covers empty and blank text, bytes that are not valid UTF-8, an unfinished tag, stacked
    // accents and direction marks.
    const char* texts[] = {
        "", "\n\n", "   ", "\xFF\xFE broken \xC3", "<", "\t", "a\u0301\u0301\u0301", "\u200F\u202E mixed \u202C"};
    for (const char* text : texts) {
        const auto layout = Lay(text, {.autoSize = true}, {{0, 0}, {50, 50}});
        // Even empty text has one line, so code that divides by lineCount or reads the first line
        // can count on it.
        EXPECT_GE(layout.lineCount, 1) << text;
    }
    EXPECT_TRUE(Lay("").glyphs.empty());
}

}  // namespace
}  // namespace Pelmora
