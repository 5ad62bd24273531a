/*
 * Checks the JSON reader and writer against each other: what is parsed must dump to a known text,
 * and what is dumped must parse again. Parse returns an empty optional on failure and fills in an
 * error with line and column when given a string for it. Further tests cover the depth limit, the
 * digits of floats, the repair of broken UTF-8, and the way a value changes kind when it is built
 * up.
 */
#include <bit>
#include <cfloat>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Json.h"

namespace Pelmora {
namespace {

// The error test also uses this type, and there written holds a part of the expected message.
struct RoundTrip {
    const char* text;
    const char* written;
};

TEST(Json, RoundTripsTexts) {
    // Members keep their order, and a repeated name keeps its first place but takes the last
    // value. Comments are accepted and dropped. 18446744073709551615 does not fit a signed 64-bit
    // integer, so it becomes a double, whose nearest value is 2^64, written as
    // 18446744073709551616.0.
    const RoundTrip cases[] = {
        {R"({"b": 1, "a": {"d": 2, "c": 3}})", R"({"b":1,"a":{"d":2,"c":3}})"},
        {R"("\u00e9\u4e2d\ud83d\ude00")", "\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\""},
        {R"("\"\\\/\b\f\n\r\t\u0001\u001f")", R"("\"\\/\b\f\n\r\t\u0001\u001f")"},
        {"[1e3, 1.5E-3, -2.5e+2, 0.1, -0.0, 1.0, 100]", "[1000.0,0.0015,-250.0,0.1,-0.0,1.0,100]"},
        {"[-9223372036854775808, 9223372036854775807, 18446744073709551615]",
         "[-9223372036854775808,9223372036854775807,18446744073709551616.0]"},
        {R"({"": {"": []}, " ": ""})", R"({"":{"":[]}," ":""})"},
        {"// before\n{ /* inside */ \"a\": [1, /* between */ 2] // after\n}\n/* at the end */", R"({"a":[1,2]})"},
        {R"({"a": 1, "b": 2, "a": 3})", R"({"a":3,"b":2})"},
        {" \t\r\n[ {} , [ ] , null , true , false ] ", "[{},[],null,true,false]"},
    };
    for (const auto& [text, written] : cases) {
        std::string error;
        const auto parsed = Json::Parse(text, &error);
        ASSERT_TRUE(parsed) << text << ": " << error;
        EXPECT_EQ(parsed->Dump(), written) << text;
        // Comparing values as well as text shows that dumping loses nothing, not even the
        // difference between 1 and 1.0.
        EXPECT_EQ(Json::Parse(parsed->Dump()), parsed) << text;
    }
}

TEST(Json, SaysWhyAndWhereTextIsNotJson) {
    const RoundTrip cases[] = {
        {"", "line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"[1,\n 2,\n x]", "line 3, column 2: syntax error while parsing value - invalid literal"},
        {R"({"a": 1,})", "line 1, column 9: syntax error while parsing object key"},
        {R"({"a" 1})", "line 1, column 6: syntax error while parsing object separator"},
        {"[1] 2", "line 1, column 5: syntax error while parsing value - unexpected number literal; expected end"},
        {R"("\ud800")", "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"},
        {"\"\xff\"", "ill-formed UTF-8 byte"},
        {"\"open", "line 1, column 6: syntax error while parsing value - invalid string: missing closing quote"},
        {"[1e400]", "number overflow"},
        {"/* never closed", "comment"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
    }
}

TEST(Json, NestsDeeplyWithinALimit) {
    const std::string deepest = std::string(512, '[') + std::string(512, ']');
    const auto parsed = Json::Parse(deepest);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Dump(), deepest);

    // Too deep for the stack of a careless reader, such as a hostile download would be.
    const std::string tooDeep = "{\"a\": \"[{\",\n \"b\": " + std::string(100000, '[');
    std::string error;
    EXPECT_FALSE(Json::Parse(tooDeep, &error));
    EXPECT_EQ(error, "line 2, column 518: nested deeper than 512 levels");
}

TEST(Json, WritesFloatsWithTheFewestDigitsThatReadBackTheSame) {
    struct Case {
        float value;
        const char* written;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {1.0f / 3, "0.33333334"},
        {16777216.0f, "16777216.0"},
        {FLT_MAX, "3.4028235e+38"},
        {FLT_TRUE_MIN, "1e-45"},
        // The shortest decimal of this one lies so near a midpoint that, read as a double, it would turn into its
        // neighbour; it is written with more digits instead.
        {7.038531e-26f, nullptr},
    };
    for (const auto& [value, written] : cases) {
        // The digits are chosen for float precision: 0.1f widened to a double would need many more
        // digits than "0.1".
        const std::string text = Json(value).Dump();
        // A null entry leaves the exact digits open and tests only that the value survives.
        if (written) {
            EXPECT_EQ(text, written);
        }
        const auto read = Json::Parse(text);
        ASSERT_TRUE(read && read->AsNumber()) << text;
        // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(*read->AsNumber())),
                  std::bit_cast<std::uint32_t>(value))
            << text;
    }
    EXPECT_EQ(Json(3).Dump(), "3");
    EXPECT_EQ(Json(2.5).Dump(), "2.5");
    // The quotient is infinity, for which JSON has no number, so null is written.
    EXPECT_EQ(Json(1.0 / 0.0).Dump(), "null");
}

TEST(Json, WritesOnlyTextItCanReadBack) {
    // Bytes that are not UTF-8 become U+FFFD; well-formed sequences of every length stay as they are.
    const RoundTrip cases[] = {
        {"\xff", R"("\ufffd")"},
        {"a\xc0\xaf!", R"("a\ufffd\ufffd!")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
        {"end\xe4\xb8", R"("end\ufffd\ufffd")"},
        {"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf",
         "\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf\""},
    };
    // Each byte that cannot be part of a valid sequence gets its own U+FFFD: an encoded surrogate
    // gives three, and a four-byte code above U+10FFFF gives four.
    for (const auto& [text, written] : cases) {
        const std::string dumped = Json(text).Dump();
        EXPECT_EQ(dumped, written);
        EXPECT_TRUE(Json::Parse(dumped)) << dumped;
    }
}

TEST(Json, IndentsEachLevel) {
    Json value;
    value.Set("id", 3);
    value.Set("tags", Json::Array{"a", Json::Object{}});
    value.Set("empty", Json::Array{});
    // Setting a name again replaces its value in place, so "id" stays first and appears once.
    value.Set("id", 4);
    EXPECT_EQ(value.Dump(4),
              "{\n    \"id\": 4,\n    \"tags\": [\n        \"a\",\n        {}\n    ],\n    \"empty\": []\n}");
}

TEST(Json, ReadsAsItsOwnKindOnly) {
    const auto value = Json::Parse(R"({"int": 2, "float": 2.5, "text": "2", "flag": true})");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["int"].AsInteger(), 2);
    EXPECT_EQ((*value)["int"].AsNumber(), 2.0);
    // Reading does not convert between kinds, with one exception: an integer also reads as a
    // number. 2.5 is not rounded to an integer, and "2" is not parsed.
    EXPECT_EQ((*value)["float"].AsInteger(), std::nullopt);
    EXPECT_EQ((*value)["text"].AsNumber(), std::nullopt);
    EXPECT_EQ((*value)["flag"].AsBool(), true);
    EXPECT_TRUE((*value)["missing"].IsNull());
    // Looking below a number yields null instead of failing, so lookups can be chained and checked
    // once at the end.
    EXPECT_TRUE((*value)["int"]["below"].IsNull());

    Json turned = 5;
    // Append on a value that is not an array replaces it, so the 5 is gone.
    turned.Append("first");
    EXPECT_EQ(turned.Dump(), R"(["first"])");
}

}  // namespace
}  // namespace Pelmora
