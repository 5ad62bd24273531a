/*
 * Checks the toolkit's free helpers: amount and ordinal text, angle and range arithmetic,
 * camel-case splitting, hexadecimal colours, shuffles, and anchor and pivot presets. The pure
 * helpers run as plain tests over tables of inputs and expected results. The shuffles and
 * rectangle presets run on a fixture derived from EngineTest. The current culture is shared state,
 * so the tests that depend on it set it before they call a formatter.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "support/EngineTest.h"
#include "ui/toolkit/Extensions.h"
#include "ui/toolkit/RectAnchorExtensions.h"

namespace Pelmora::TamblinUi {
namespace {

using namespace Extensions;

// The unit is chosen from the raw amount and the rounding comes afterwards, so a value just under
// a border keeps the smaller unit: 999'999 becomes 999.999 and then "1000k", not "1m". In k and m
// there are up to two decimals below 100 and one from 100 upwards, with trailing zeros dropped.
TEST(KiloFormatTest, ShortensAmountsAtEachBorderWithTheCulturesSeparators) {
    struct Case {
        std::int64_t amount;
        const char* english;
        const char* german;
    };
    // Amounts below 10'000, negative ones included, stay plain digits. From 10'000'000'000 the
    // suffix is " B" with a space, one decimal at most and group separators, so 1'234'567'890'123
    // gives "1,235 B" in English and "1.235 B" in German.
    const Case cases[] = {
        {-5'000'000, "-5000000", "-5000000"},
        {0, "0", "0"},
        {9'999, "9999", "9999"},
        {10'000, "10k", "10k"},
        {15'000, "15k", "15k"},
        {12'345, "12.35k", "12,35k"},
        {99'999, "100k", "100k"},
        {100'000, "100k", "100k"},
        {123'456, "123.5k", "123,5k"},
        {999'999, "1000k", "1000k"},
        {1'000'000, "1m", "1m"},
        {2'500'000, "2.5m", "2,5m"},
        {12'345'678, "12.35m", "12,35m"},
        {123'456'789, "123.5m", "123,5m"},
        {2'147'483'647, "2147.5m", "2147,5m"},
        {10'000'000'000, "10 B", "10 B"},
        {12'345'678'901, "12.3 B", "12,3 B"},
        {100'000'000'000, "100 B", "100 B"},
        {1'234'567'890'123, "1,235 B", "1.235 B"},
    };
    for (const Case& c : cases) {
        Culture::SetCurrent("en-US");
        EXPECT_EQ(KiloFormat(c.amount), c.english) << c.amount;
        Culture::SetCurrent("de-DE");
        EXPECT_EQ(KiloFormat(c.amount), c.german) << c.amount;
    }
}

// The last digit decides, except that endings 11 to 13 take "th": 21 gives "st", but 111 gives
// "th". Zero and negative numbers get an empty suffix.
TEST(OrdinalIndicatorTest, GivesTheEnglishSuffixWhateverTheCulture) {
    const std::pair<int, const char*> cases[] = {
        {-3, ""},    {0, ""},     {1, "st"},   {2, "nd"},   {3, "rd"},    {4, "th"},
        {11, "th"},  {12, "th"},  {13, "th"},  {21, "st"},  {22, "nd"},   {23, "rd"},
        {101, "st"}, {111, "th"}, {112, "th"}, {113, "th"}, {1002, "nd"},
    };
    for (const char* culture : {"en-US", "de-DE", "tr-TR"}) {
        Culture::SetCurrent(culture);
        for (const auto& [number, suffix] : cases) EXPECT_EQ(OrdinalIndicator(number), suffix) << number << culture;
    }
}

TEST(ExtensionsTest, AnglesBoundsAndCamelCase) {
    // The result lies in a range that includes 0 but not 360: 360 and -360 both give 0, and -10
    // wraps to 350.
    const std::pair<float, float> angles[] = {{370, 10}, {360, 0}, {720, 0}, {-10, 350}, {-360, 0}, {0, 0}, {45, 45}};
    for (const auto& [angle, clamped] : angles) EXPECT_FLOAT_EQ(Clamp0360(angle), clamped) << angle;

    // The value comes first and the two bounds may be given in either order. The bounds themselves
    // count as inside.
    EXPECT_TRUE(IsBetween(5, 10, 0));
    EXPECT_TRUE(IsBetween(10, 0, 10));
    EXPECT_FALSE(IsBetween(10.5f, 0, 10));
    // The mapping is twice the value minus one: 0.25 * 2 - 1 = -0.5.
    EXPECT_FLOAT_EQ(Transtale01RangeToMinus11Range(0.25f), -0.5f);

    EXPECT_EQ(SplitCamelCase("WorldSelect"), "World Select");
    // A run of capitals stays one word, and its last capital starts the next one when a small
    // letter follows.
    EXPECT_EQ(SplitCamelCase("HUDText"), "HUD Text");
    EXPECT_EQ(SplitCamelCase("carSelect"), "car Select");
}

TEST(ExtensionsTest, ColoursGoToHexadecimalAndBack) {
    // The alpha byte, 10 here, is left out of the text. The other three give 254 = FE, 94 = 5E and
    // 51 = 33.
    EXPECT_EQ(ColorToHex(Color::FromBytes(254, 94, 51, 10)), "FE5E33");
    // A fourth pair of digits is the alpha: hexadecimal 80 is 128, so 128 / 255. Without that pair
    // the alpha is 1, and the prefix may be "#", "0x" or absent.
    const Color red = HexToColor("#FF000080");
    EXPECT_FLOAT_EQ(red.r, 1);
    EXPECT_FLOAT_EQ(red.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(HexToColor("0xFF0000").a, 1);
    EXPECT_EQ(ColorToHex(HexToColor("fe5e33")), "FE5E33");
    // The three-digit short form is refused just like digits outside the hexadecimal range.
    EXPECT_THROW(HexToColor("#FFF"), std::invalid_argument);
    EXPECT_THROW(HexToColor("GG0000"), std::invalid_argument);
}

// The shuffles draw from the engine's generator, and the presets work on a scene's rectangles.
class ExtensionsEngineTest : public EngineTest {};

TEST_F(ExtensionsEngineTest, ShufflesKeepEveryElement) {
    std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8};
    // The resulting order is random, so only the contents can be compared.
    Shuffle(numbers);
    EXPECT_TRUE(std::is_permutation(numbers.begin(), numbers.end(), std::vector{1, 2, 3, 4, 5, 6, 7, 8}.begin()));

    // Equal elements can't be separated by any order, so this input checks that the call still
    // returns and leaves the list intact.
    std::vector<int> same(6, 7);
    ShuffleWithoutSameElementsInARow(same);
    EXPECT_EQ(same, std::vector<int>(6, 7));

    // With enough of each, no two equal elements end side by side.
    std::vector<int> pairs{1, 1, 2, 2, 3, 3, 4, 4};
    ShuffleWithoutSameElementsInARow(pairs);
    EXPECT_TRUE(std::is_permutation(pairs.begin(), pairs.end(), std::vector{1, 1, 2, 2, 3, 3, 4, 4}.begin()));
}

TEST_F(ExtensionsEngineTest, PresetsSetAnchorsAndPivotsAndAPivotCanMoveInPlace) {
    SceneObject& parent = SceneObject::CreateRect("parent");
    parent.GetRect().SetSizeDelta({400, 200});
    RectTransform& rect = SceneObject::CreateRect("child", &parent).GetRect();
    rect.SetSizeDelta({100, 50});

    // The two trailing numbers become the anchored position.
    RectAnchorExtensions::SetAnchor(rect, AnchorPresets::BottomStretch, 5, 6);
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.5f));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(5, 6));
    // The anchors span the parent's whole width, x from 0 to 1, and both sit on its top edge at y
    // = 1.
    RectAnchorExtensions::SetAnchor(rect, AnchorPresets::HorStretchTop);
    EXPECT_EQ(rect.AnchorMin(), Vec2(0, 1));
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1));

    RectAnchorExtensions::SetAnchor(rect, AnchorPresets::MiddleCenter, 0, 0);
    // The size is set again so that the corners are recorded from a known rectangle after the
    // stretched preset.
    rect.SetSizeDelta({100, 50});
    const auto corners = rect.WorldCorners();
    // A pivot change alone would shift the rectangle. Going from the centre to the bottom left of
    // a 100 by 50 rectangle, for instance, needs the position moved by (-50, -25) to keep the
    // corners where they were.
    RectAnchorExtensions::SetPivotWithoutPosChange(rect, PivotPresets::BottomLeft);
    EXPECT_EQ(rect.Pivot(), Vec2(0, 0));
    EXPECT_EQ(rect.WorldCorners(), corners);
    RectAnchorExtensions::SetPivot(rect, PivotPresets::TopRight);
    EXPECT_EQ(rect.Pivot(), Vec2(1, 1));
}

}  // namespace
}  // namespace Pelmora::TamblinUi
