/*
 * Compares the results of text parsing, colours, gradients, curves and enum names with exact
 * expected values. The parsers answer unreadable text with std::nullopt, so bad input is tested
 * like any other value. No test shares state with another, but the curve test changes its object
 * halfway, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"

namespace Pelmora {
namespace {

TEST(FormatTest, NumbersParseOnlyAsAWhole) {
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    // Blanks around a number are skipped, but anything else left over refuses the whole text.
    // 2147483648 is one more than a 32-bit int can hold and is refused, not wrapped.
    const Case cases[] = {
        {"42", 42},
        {" -7\t", -7},
        {"+3", 3},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"4x", std::nullopt},
        {"+-3", std::nullopt},
        {"2147483648", std::nullopt},
        {"1.5", std::nullopt},
        {"+", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.number) << '"' << c.text << '"';

    // This is 2^53 + 1, which a double cannot hold, so a parser that went through double would
    // return a neighbour.
    EXPECT_EQ(ParseLong("9007199254740993"), 9007199254740993LL);
    EXPECT_EQ(ParseDouble(" 2.5e3 "), 2500.0);
    EXPECT_EQ(ParseDouble("-0.25"), -0.25);
    EXPECT_EQ(ParseDouble("1,5"), std::nullopt);
    EXPECT_EQ(ParseBool("TRUE"), true);
    EXPECT_EQ(ParseBool(" false "), false);
    EXPECT_EQ(ParseBool("yes"), std::nullopt);
}

TEST(FormatTest, TextHelpers) {
    EXPECT_EQ(Trim("\t a b \n"), "a b");
    EXPECT_EQ(Trim(" \t"), "");
    EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), std::vector<std::string>{""});
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");  // what is put in is not searched again
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ToLowerAscii("ÄBc"), "Äbc");
    EXPECT_EQ(ToUpperAscii("straße"), "STRAßE");
    EXPECT_EQ(Format("{}m", 12), "12m");
}

TEST(ColorTest, ParsesHexAndBlends) {
    EXPECT_EQ(Color::Parse("#FF8000"), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(Color::Parse("#ff800040"), Color::FromBytes(255, 128, 0, 64));
    for (const char* bad : {"FF8000", "#FF800", "#GG8000", "#-F8000", "", "#FF80004"}) {
        EXPECT_EQ(Color::Parse(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(Lerp(Colors::black, Colors::white, 2), Colors::white);

    const ColorGradient gradient{{{0.5f, Colors::black}, {1, Colors::white}}};
    EXPECT_EQ(gradient.Evaluate(0), Colors::black);
    // 0.75 lies halfway between the keys at 0.5 and 1, which gives a middle grey.
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(gradient.Evaluate(3), Colors::white);
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), Colors::white);
}

TEST(CurveTest, PassesThroughItsKeysWithTheirSlopesAndHoldsBeyondThem) {
    Curve curve{{{0, 0, 0}, {1, 1, 0}, {3, 0, 0}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);  // flat ends make a symmetric S
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);

    const Curve line{{{0, 0, 2}, {1, 2, 2}}};
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);

    // An end key takes the slope to its only neighbour and an inner key the mean of both: 0 to 1
    // over a time of 1 is 1, 1 to 0 over 2 is -0.5, and the mean is 0.25.
    curve.SmoothTangents();
    EXPECT_FLOAT_EQ(curve.keys[0].slope, 1);
    EXPECT_FLOAT_EQ(curve.keys[1].slope, 0.25f);  // between 1 and -0.5
    EXPECT_FLOAT_EQ(curve.keys[2].slope, -0.5f);

    Curve step{{{0, 0, 0}, {0, 1, 0}}};
    // Both keys have the same time, so a plain quotient would divide by zero; the slope must come
    // out as 0.
    step.SmoothTangents();
    EXPECT_FLOAT_EQ(step.keys[0].slope, 0);
}

enum class Sample { First, Second, Third = 5 };

TEST(EnumNamesTest, NamesAndValuesMatch) {
    EXPECT_EQ(NameOf(Sample::Second), "Second");
    EXPECT_EQ(NameOf(Sample::Third), "Third");
    // 3 falls into the gap before Third and 99 lies beyond it, so neither has a name.
    EXPECT_EQ(NameOf(static_cast<Sample>(3)), "");
    EXPECT_EQ(NameOf(static_cast<Sample>(99)), "");
    EXPECT_EQ(EnumFromName<Sample>("Third"), Sample::Third);
    EXPECT_EQ(EnumFromName<Sample>("Fourth"), std::nullopt);
    EXPECT_EQ(EnumFromName<Sample>(""), std::nullopt);
}

}  // namespace
}  // namespace Pelmora
