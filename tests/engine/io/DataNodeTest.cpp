/*
 * Checks that JSON read through DataNode turns into the engine's types, and that each mistake is
 * reported with its file and place. Operator[] and Elements walk down the tree, As converts the
 * node reached, and a DataError thrown on the way carries the path walked so far. Get supplies a
 * fallback for an absent member. Parse works on a given text, while Load reads a resource and
 * shares the parsed value between calls.
 */
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/DataNode.h"
#include "engine/io/Json.h"

namespace Pelmora {
namespace {

// The enumerators' names are matched against the JSON text, so renaming one changes what the data
// may say.
enum class Shape { Box, Sphere };

// Here read performs the access that must fail, and error is a part of the message, not all of it.
struct Mistake {
    const char* text;
    std::function<void(const DataNode&)> read;
    const char* error;
};

TEST(DataNode, NamesTheFileAndThePlaceOfEachMistake) {
    const Mistake cases[] = {
        {R"({"children": [{}, {}, {}, {"rect": {"size": [1]}}]})",
         [](const DataNode& n) { n["children"].Elements()[3]["rect"]["size"].As<Vec2>(); },
         "/children/3/rect/size: expected an array of 2 numbers"},
        {R"({"rect": {"size": [1, "2", 3]}})", [](const DataNode& n) { n["rect"]["size"].As<Vec3>(); },
         "/rect/size: expected an array of 3 numbers"},
        {R"({"rect": {}})", [](const DataNode& n) { n["rect"]["size"]; }, "/rect: \"size\" is missing"},
        {"{}", [](const DataNode& n) { n["rect"]; }, "ui/screens/game.json: \"rect\" is missing"},
        {"[]", [](const DataNode& n) { n.Find("rect"); }, "ui/screens/game.json: expected an object"},
        {R"({"on": 1})", [](const DataNode& n) { n["on"].As<bool>(); }, "/on: expected true or false"},
        {R"({"n": 1.5})", [](const DataNode& n) { n["n"].As<int>(); }, "/n: expected an integer"},
        {R"({"n": 3000000000})", [](const DataNode& n) { n["n"].As<int>(); }, "/n: the integer is out of range"},
        {R"({"n": 1e300})", [](const DataNode& n) { n["n"].As<float>(); }, "/n: the number is out of range"},
        {R"({"n": "1"})", [](const DataNode& n) { n["n"].As<float>(); }, "/n: expected a number"},
        {R"({"s": 3})", [](const DataNode& n) { n["s"].As<std::string>(); }, "/s: expected a string"},
        {R"({"c": "red"})", [](const DataNode& n) { n["c"].As<Color>(); },
         "/c: expected a colour such as \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"g": [[0.5, "#ffffff"], [0.2, "#000000"]]})", [](const DataNode& n) { n["g"].As<ColorGradient>(); },
         "/g/1/0: the keys must be in order of time"},
        {R"({"g": ["#ffffff", [1, "#000000"]]})", [](const DataNode& n) { n["g"].As<ColorGradient>(); },
         "/g/1: expected a colour such as"},
        {R"({"g": [[0, "#fff"]]})", [](const DataNode& n) { n["g"].As<ColorGradient>(); }, "/g/0/1: expected a colour"},
        {R"({"c": [[0, 1], [1, 2, 3, 4]]})", [](const DataNode& n) { n["c"].As<Curve>(); },
         "/c/1: expected [time, value] or [time, value, slope]"},
        {R"({"c": {"time": 0}})", [](const DataNode& n) { n["c"].As<Curve>(); }, "/c: expected an array"},
        {R"({"shape": "Cube"})", [](const DataNode& n) { n["shape"].As<Shape>(); },
         "/shape: \"Cube\" is not one of the choices"},
        {R"({"v": [1, "2"]})", [](const DataNode& n) { n["v"].As<std::vector<int>>(); }, "/v/1: expected an integer"},
        {R"({"a/b": {"~x": true}})", [](const DataNode& n) { n["a/b"]["~x"].As<int>(); },
         "/a~1b/~0x: expected an integer"},
        {R"({"size": 1, "colour": 2})",
         [](const DataNode& n) {
             // The message lists the allowed names in the order given here.
             n.AllowOnly({"size", "color"});
         },
         "/colour: unknown member; expected one of \"size\", \"color\""},
        {R"({"size": 1})", [](const DataNode& n) { n.AllowOnly({}); }, "/size: unknown member; none is expected here"},
        {"{\n  \"a\": tru\n}", [](const DataNode&) {}, "ui/screens/game.json: line 2, column 11: syntax error"},
    };
    for (const auto& [text, read, error] : cases) {
        try {
            // Parsing belongs inside the try because the last case already fails there, before its
            // empty read is called.
            read(DataNode::Parse(text, "ui/screens/game.json"));
            ADD_FAILURE() << text << " was read without complaint";
        } catch (const DataError& fault) {
            const std::string message = fault.what();
            // The prefix is checked apart from the expected part, since many of those parts begin
            // only at the path.
            EXPECT_TRUE(message.starts_with("ui/screens/game.json: ")) << message;
            EXPECT_NE(message.find(error), std::string::npos) << text << " gave: " << message;
        }
    }
}

TEST(DataNode, ReadsTheEnginesValues) {
    const DataNode node = DataNode::Parse(R"({
        "flag": true, "count": -3, "scale": 2, "name": "Car",
        "one": 0.5, "pair": [1, 2], "triple": [1, 2.5, 3], "quad": [1, 2, 3, 4],
        "tint": "#FF800040", "shape": "Sphere", "sizes": [1, 2, 3],
        "fade": ["#000000", "#808080", "#ffffff"],
        "steps": [[0, "#ff0000"], [0.25, "#00ff00"]],
        "ramp": [[0, 0], [1, 2], [2, 2, 5]]
    })",
                                          "test.json");
    EXPECT_TRUE(node["flag"].As<bool>());
    EXPECT_EQ(node["count"].As<int>(), -3);
    // The text has the integer 2; a float accepts it, while an int refuses 1.5.
    EXPECT_EQ(node["scale"].As<float>(), 2.0f);
    EXPECT_EQ(node["name"].As<std::string>(), "Car");
    // A single number fills all three components.
    EXPECT_EQ(node["one"].As<Vec3>(), Vec3(0.5f));
    EXPECT_EQ(node["pair"].As<Vec2>(), Vec2(1, 2));
    EXPECT_EQ(node["triple"].As<Vec3>(), Vec3(1, 2.5f, 3));
    EXPECT_EQ(node["quad"].As<Vec4>(), Vec4(1, 2, 3, 4));
    EXPECT_EQ(node["tint"].As<Color>(), Color::FromBytes(255, 128, 0, 64));
    EXPECT_EQ(node["shape"].As<Shape>(), Shape::Sphere);
    EXPECT_EQ(node["sizes"].As<std::vector<int>>(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(node["count"].As<std::optional<int>>(), -3);
    // The fallback is used only for an absent member; the present count keeps its -3.
    EXPECT_EQ(node.Get("missing", 7), 7);
    EXPECT_EQ(node.Get("count", 7), -3);

    const auto fade = node["fade"].As<ColorGradient>();
    ASSERT_EQ(fade.keys.size(), 3u);
    // Colours without times are spread evenly from 0 to 1, so the second of three lands at 1 / 2.
    EXPECT_EQ(fade.keys[1].time, 0.5f);
    EXPECT_EQ(fade.keys[2].time, 1.0f);
    EXPECT_EQ(fade.keys[2].color, Colors::white);
    const auto steps = node["steps"].As<ColorGradient>();
    ASSERT_EQ(steps.keys.size(), 2u);
    EXPECT_EQ(steps.keys[1].time, 0.25f);
    EXPECT_EQ(steps.keys[1].color, Color::FromBytes(0, 255, 0));

    // Keys without a slope follow the lines to their neighbours; a given slope is kept.
    const auto ramp = node["ramp"].As<Curve>();
    ASSERT_EQ(ramp.keys.size(), 3u);
    // The line from (0, 0) to (1, 2) has slope 2 and the one on to (2, 2) has slope 0. The first
    // key takes 2, the middle key their mean of 1, and the last keeps its given 5.
    EXPECT_EQ(ramp.keys[0].slope, 2.0f);
    EXPECT_EQ(ramp.keys[1].slope, 1.0f);
    EXPECT_EQ(ramp.keys[2].slope, 5.0f);
    // Keys keep the order of the text; sorted by name, "count" would come before "flag".
    EXPECT_EQ(node.Keys().front(), "flag");
}

TEST(DataNode, LoadsEachResourceOnce) {
    const DataNode first = DataNode::Load("tests/io/sample.json");
    const DataNode again = DataNode::Load("tests/io/sample.json");
    // Equal addresses show that both nodes share one parsed value, where equal contents would also
    // fit two separate reads.
    EXPECT_EQ(&first.Value(), &again.Value());
    EXPECT_EQ(first["name"].As<std::string>(), "Sample");
    // EXPECT_THROW checks only the type, so the inner catch compares the message and then throws
    // the same error on.
    EXPECT_THROW(
        {
            try {
                first["children"].Elements()[1]["rect"]["size"].As<Vec2>();
            } catch (const DataError& fault) {
                EXPECT_STREQ(fault.what(),
                             "tests/io/sample.json: /children/1/rect/size: expected an array of 2 numbers");
                throw;
            }
        },
        DataError);
    EXPECT_THROW(DataNode::Load("tests/io/absent.json"), DataError);
}

}  // namespace
}  // namespace Pelmora
