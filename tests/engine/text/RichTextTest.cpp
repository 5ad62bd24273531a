/*
 * Checks how markup is parsed into plain text, styles and icons. PlainText shows which tags are
 * taken out and which stay as typed, while RichText::Parse shows what the removed tags leave
 * behind: a style index for each text unit and a list of sprites in reading order.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"

namespace Pelmora {
namespace {

TEST(RichText, ShowsTheTextAsThePlayerReadsIt) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    // In "<<color=red>>" the first bracket opens no tag and stays, the inner tag is removed, and
    // the last bracket stays, leaving "<>". A closing tag without an opening one is still removed.
    const Case cases[] = {
        {"<color=#FFEA00>Level</color> <size=56%><color=#69E718>complete</color></size>", "Level complete"},
        {"3<voffset=0.35em><size=50%>rd</size></voffset>", "3rd"},
        {"1.2k<sprite=\"fontSprites\" index=0>", "1.2k"},
        {"<sprite name=\"coin\"> <sprite=2>x", " x"},
        {"<color=white>Claim</color>", "Claim"},
        {"<color=\"#FF000080\">red</color>", "red"},
        // What is not understood stays as it was typed.
        {"<b>bold</b>", "<b>bold</b>"},
        {"a < b and c > d", "a < b and c > d"},
        {"<color=#ZZZZZZ>x", "<color=#ZZZZZZ>x"},
        {"<color=#FF0000", "<color=#FF0000"},
        {"<size=>x<size=-5>", "<size=>x<size=-5>"},
        {"<size=nan>x<voffset=inf>", "<size=nan>x<voffset=inf>"},
        {"<sprite>", "<sprite>"},
        {"<sprite index=x>", "<sprite index=x>"},
        {"<color=red extra=1>x", "<color=red extra=1>x"},
        {"<<color=red>>", "<>"},
        {"</color>closed twice</size>", "closed twice"},
        {"<3 love", "<3 love"},
        {"Привет <color=#FFFFFF>мир</color>", "Привет мир"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainText(c.markup), c.plain) << c.markup;
}

TEST(RichText, GivesEachCharacterTheStyleOfItsTags) {
    const RichText rich = RichText::Parse("a<color=#FF0000>b<size=50%>c</color>d</size><voffset=0.35em><size=40>e");
    ASSERT_EQ(rich.text, u"abcde");
    // Styles are stored apart from the text, and styleOfUnit maps each UTF-16 unit to its entry in
    // styles.
    const auto style = [&](int unit) { return rich.styles[rich.styleOfUnit[std::size_t(unit)]]; };
    EXPECT_EQ(style(0), RichStyle{});
    EXPECT_EQ(style(1).color, Color::FromHex(0xFF0000));
    EXPECT_EQ(style(2).color, Color::FromHex(0xFF0000));
    EXPECT_FLOAT_EQ(style(2).Size(60), 30);
    // Tags need not nest: the colour closes before the size does, so d has lost the red but still
    // has 50% of 60, which is 30.
    EXPECT_FALSE(style(3).color.has_value());
    EXPECT_FLOAT_EQ(style(3).Size(60), 30);
    EXPECT_FLOAT_EQ(style(4).Size(60), 40);
    // The offset is in ems of the size passed in: 0.35 × 60 = 21.
    EXPECT_FLOAT_EQ(style(4).VerticalOffset(60), 21);
}

TEST(RichText, KeepsTheIconsInTheirPlaces) {
    const RichText rich = RichText::Parse(
        "<sprite=\"fontSprites\" index=1>Claim <sprite name=\"coin\"><sprite=3><sprite=\"a\" name=\"b\">");
    // Each icon holds one U+FFFC in the text, so character indices count it like a letter.
    EXPECT_EQ(rich.text, u"\uFFFCClaim \uFFFC\uFFFC\uFFFC");
    // An index of -1 means that the tag gave none and the icon is found by name.
    const std::vector<InlineSprite> expected{{"fontSprites", "", 1}, {"", "coin", -1}, {"", "", 3}, {"a", "b", -1}};
    EXPECT_EQ(rich.sprites, expected);
}

}  // namespace
}  // namespace Pelmora
