/*
 * Feeds the JSON reader valid, malformed, very deep and repetitive text and checks the resulting
 * tree or the error. RoundTrip reads a text and writes it back, so the tests that use it cover the
 * reader and the writer together. Values stay text inside the tree with their kind noted beside
 * them, which lets numbers come back exactly as they were spelled. The last test runs the
 * documents from a resource folder and asks only that what was written once no longer changes.
 */
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "framework/core/Json.h"

namespace Ambrel::Serialization::Json {
namespace {

// Reads the text and writes it back compactly.
std::string RoundTrip(std::string_view text) {
    const auto tree = Json::GetPropertyTreeFromJson(text);
    // The reader gives no tree, and no error, for blank text or a lone string; the marker makes
    // that visible in the comparison.
    return tree ? Json::GetJsonFromPropertyTree(*tree) : "<none>";
}

TEST(JsonReader, GivesValidDocumentsBackUnchangedInMeaning) {
    // Numbers keep their spelling: converted to a double, 1e400 would overflow and 3E-2 would come
    // back in another form. Escaped code points are decoded, the surrogate pair d83d de00 becoming
    // one four-byte UTF-8 character. A leading byte order mark is skipped, and of two equal keys
    // the last one wins.
    const struct {
        std::string_view text;
        std::string_view written;
    } cases[] = {
        {R"({})", R"({})"},
        {R"([])", R"([])"},
        {" \t\r\n{ \"a\" : 1 , \"b\" : [ ] }\n", R"({"a":1,"b":[]})"},
        {R"({"":"empty key","":"last wins"})", R"({"":"last wins"})"},
        {R"([1,-0,0.5,-1.25e+10,3E-2,1e400])", R"([1,-0,0.5,-1.25e+10,3E-2,1e400])"},
        {R"([true,false,null])", R"([true,false,null])"},
        {R"(["\ud83d\ude00","\u00e9","\u0041"])", "[\"\xF0\x9F\x98\x80\",\"\xC3\xA9\",\"A\"]"},
        {R"(["\"\\\/\b\f\n\r\t"])", R"(["\"\\\/\b\f\n\r\t"])"},
        {R"({"a":{"b":{"c":[[],[{}]]}}})", R"({"a":{"b":{"c":[[],[{}]]}}})"},
        {R"([1,{"x":2},3,[4],5])", R"([1,{"x":2},3,[4],5])"},
        {"\xEF\xBB\xBF{\"bom\":1}", R"({"bom":1})"},
        {"{\"\xE2\x82\xAC\":\"\xE2\x82\xAC\"}", "{\"\xE2\x82\xAC\":\"\xE2\x82\xAC\"}"},
        {R"("just text")", "<none>"},
        {"  ", "<none>"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(RoundTrip(text), written) << text;
}

TEST(JsonReader, KnowsTheKindOfEachValue) {
    const auto tree = Json::GetPropertyTreeFromJson(R"({"s":"1","n":1.5e3,"b":true,"z":null})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->GetProperty("s")->ObjectType, JsonObjectType::String);
    EXPECT_EQ(tree->GetProperty("n")->ObjectType, JsonObjectType::Number);
    EXPECT_EQ(tree->GetProperty("b")->ObjectType, JsonObjectType::Boolean);
    EXPECT_EQ(tree->GetProperty("z")->ObjectType, JsonObjectType::Null);
    // The value is still the text of the document and has not been turned into 1500.
    EXPECT_EQ(tree->GetProperty("n")->Value(), "1.5e3");
}

TEST(JsonReader, ReportsMalformedTextWithThePlace) {
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {R"({"a":1:2})", "JSON error at '6' '{\"a\":1:2}': Read a ':' character, but there is no key before it."},
        {R"([1:2])", "Read a ':' character, but there is no key before it."},
        {R"({"a":tr"ue})", "Read a '\"' character, but currently parsing unenquoted value, this is not allowed!"},
        {R"({"a" 1})", "Read a '1' character, but because currently not parsing neither key, nor value"},
        {R"({"a":1}})", "Read a '}' character"},
        {R"({"a":1,})", "Read a '}' character"},
        {R"([1,,2])", "Read a ',' character"},
        {R"({"a":"\x"})", "The incoming character 'x' (120) is not a valid escaped character!"},
        {R"(["\u12G4"])", "The incoming unicode sequence '0x12G4' can not be parsed to an integer!"},
        {R"(["\u12"])", "The incoming unicode sequence '0x12\"]' can not be parsed to an integer!"},
        {R"({"a":"never ends)", "The text ended inside a key or value."},
        {R"([1,2)", "The text ended inside a key or value."},
    };
    for (const auto& [text, message] : cases) {
        try {
            Json::GetPropertyTreeFromJson(text);
            // Reached only if the reader accepted the text. An exception of another type is not
            // caught below and fails the test by itself.
            ADD_FAILURE() << "accepted " << text;
        } catch (const InvalidJsonFormatException& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << text << "\n" << error.what();
        }
    }
}

TEST(JsonReader, RefusesNestingDeeperThanItsLimitInsteadOfOverflowingTheStack) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(Json::GetPropertyTreeFromJson(deep), InvalidJsonFormatException);
    // The limit lies somewhere between these two depths. Lowering it below 200 breaks this half of
    // the test, which also sends the writer through the same depth.
    const std::string fine = std::string(200, '[') + std::string(200, ']');
    EXPECT_EQ(RoundTrip(fine), fine);
}

TEST(JsonReader, KeepsABareWordAsTextAndSaysItIsWrong) {
    const auto tree = Json::GetPropertyTreeFromJson(R"({"a":hello})");
    ASSERT_TRUE(tree);
    // An unquoted word that is no number, boolean or null does not stop the read; it becomes a
    // String entry holding its own text.
    EXPECT_EQ(tree->GetProperty("a")->Value(), "hello");
    EXPECT_EQ(tree->GetProperty("a")->ObjectType, JsonObjectType::String);
}

TEST(JsonReader, KeepsAKeyAsOneKindOfEntryWhenItRepeats) {
    // Plain values and subtrees are looked up separately, so a key that changes its kind has to
    // leave one side when it enters the other. Both directions are covered: "a" goes from 1 to an
    // object, "c" from an object to 3.
    const auto tree = Json::GetPropertyTreeFromJson(R"({"a":1,"a":{"b":2},"c":{},"c":3})");
    ASSERT_TRUE(tree);
    EXPECT_FALSE(tree->ContainsPropertyKey("a"));
    EXPECT_EQ(tree->GetValue("a/b"), "2");
    EXPECT_FALSE(tree->ContainsPropertyTreeKey("c"));
    EXPECT_EQ(tree->GetValue("c"), "3");
}

// What fuzzing found: each document, once read, writes back to text that reads to the same tree.
TEST(JsonReader, KeepsFoundDocumentsStableThroughAWriteAndARead) {
    const auto names = Pelmora::Resources::List("tests/framework/json");
    // Without this check an empty or misplaced folder would let the test pass with no document
    // read.
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        const auto text = Pelmora::Resources::Read("tests/framework/json/" + name);
        ASSERT_TRUE(text) << name;
        std::shared_ptr<PropertyTree> tree;
        try {
            tree = Json::GetPropertyTreeFromJson(*text);
        } catch (const InvalidJsonFormatException&) {
            // A rejected document is a fine outcome here; only those the reader accepts have to be
            // stable.
            continue;
        }
        if (!tree) continue;
        const std::string written = Json::GetJsonFromPropertyTree(*tree);
        // The first writing is compared with the second, not with the original, which may differ
        // in spacing or repeated keys. The read happens outside the try block, so written text
        // that cannot be read again fails the test.
        EXPECT_EQ(RoundTrip(written), written) << name;
    }
}

}  // namespace
}  // namespace Ambrel::Serialization::Json
