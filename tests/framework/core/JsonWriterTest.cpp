/*
 * Checks how JSON text is written and how C++ types are carried to and from it. A type lists its
 * fields once, in a Describe template, and the serializer passes in its own Fields object, so the
 * same list serves writing, reading and patching. Options on a field change its written name or
 * form, while the reader accepts either form. Objects behind an abstract pointer carry a
 * registered type name in the text, which is how the reader knows what to create.
 */
#include <gtest/gtest.h>

#include "framework/core/Json.h"

namespace Ambrel::Serialization::Json {
namespace {

TEST(JsonWriter, EscapesWhatTheFormatEscapes) {
    const struct {
        std::string_view text;
        std::string_view escaped;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"\"/\xE2\x80\xA8", "\\\"\\/\\u2028"},
        {"\\\b\t\n\f\r", "\\\\\\b\\t\\n\\f\\r"},
        {std::string_view("\x01\x1f\x7f", 3), "\\u0001\\u001f\\u007f"},
        {"\xC2\xAD\xD8\x80\xE2\x80\x8B\xE2\x80\x8C\xEF\xBB\xBF\xEF\xBF\xBF",
         "\\u00ad\\u0600\xE2\x80\x8B\\u200c\\ufeff\\uffff"},
        {"\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9\xF0\x9F\x98\x80"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Json::Escape(text), escaped) << text;
}

TEST(JsonWriter, PrettyPrintsWithTabsAndLeavesStringsAlone) {
    // The string value holds commas, colons, brackets and escaped quotes. The printer has to know
    // when it is inside a string, and that an escaped quote does not end it, or it would break
    // lines in the middle of the text.
    const std::string compact = R"({"list":[1,2],"text":"a, b: {c} \"[d]\""})";
    EXPECT_EQ(Json::PrettyPrint(compact),
              "{\n\t\"list\": [\n\t\t1,\n\t\t2\n\t],\n\t\"text\": \"a, b: {c} \\\"[d]\\\"\"\n}");
}

TEST(JsonWriter, WritesATreeValuesFirstAndAnArrayInItsOwnOrder) {
    const auto tree = Json::GetPropertyTreeFromJson(R"({"child":{"x":1},"value":"v","list":[{"a":1},2,[3],"4"]})");
    ASSERT_TRUE(tree);
    // In an object the plain "value" moves ahead of the subtree "child", although it was read
    // after it. In an array the order carries meaning, so objects, numbers and nested arrays stay
    // in their places.
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), R"({"value":"v","child":{"x":1},"list":[{"a":1},2,[3],"4"]})");
}

// Sweet is 0 and Sour is 1. Those numbers are what a field without asText writes, so reordering
// the names would change the meaning of stored text.
enum class Flavour { Sweet, Sour };

struct Topping {
    std::string name;
    float weight = 0;
    template <class Fields>
    void Describe(Fields& fields) {
        fields("name", name);
        fields("weight", weight);
    }
};

struct Order {
    int count = 0;
    // A byte-sized integer, which must be written as the number 200 and not as a character. It
    // holds 0 to 255, so the 300 in a later test does not fit.
    std::uint8_t small = 0;
    std::int64_t big = 0;
    bool paid = false;
    double price = 0;
    Flavour flavour = Flavour::Sweet;
    Flavour written = Flavour::Sweet;
    std::string note;
    std::vector<Topping> toppings;
    std::array<int, 2> pair{};
    std::map<std::string, int> stock;
    // JSON keys are strings, so the key 7 is written as "7" and turned back into a number on
    // reading.
    std::map<int, std::string> labels;
    std::shared_ptr<Topping> extra;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("count", count);
        fields("small", small);
        fields("big", big);
        // With asText the value is written in quotes, here as "true"; for the enum below it is the
        // name in place of the number.
        fields("paid", paid, {.asText = true});
        fields("price", price);
        fields("flavour", flavour);
        fields("written", written, {.asText = true});
        // The alias is the name that gets written. On reading, both "remark" and "note" reach this
        // field.
        fields("note", note, {.alias = "remark"});
        fields("toppings", toppings);
        fields("pair", pair);
        fields("stock", stock);
        fields("labels", labels);
        fields("extra", extra);
    }
};

TEST(JsonSerializer, WritesAndReadsATypeThroughItsOneListOfFields) {
    Order order{.count = -3,
                .small = 200,
                .big = -9000000000,
                .paid = true,
                .price = 0.1,
                .flavour = Flavour::Sour,
                .written = Flavour::Sour,
                .note = "tab\there",
                .toppings = {{"nut", 1.5f}, {"fig", 0}},
                .pair = {4, 5},
                .stock = {{"a", 1}},
                .labels = {{7, "seven"}},
                .extra = std::make_shared<Topping>(Topping{"cream", 2})};
    const std::string text = Json::SerializeToString(order);
    EXPECT_EQ(text,
              R"({"count":-3,"small":200,"big":-9000000000,"paid":"true","price":0.1,"flavour":1,"written":"Sour",)"
              R"("remark":"tab\there","toppings":[{"name":"nut","weight":1.5},{"name":"fig","weight":0}],)"
              R"("pair":[4,5],"stock":{"a":1},"labels":{"7":"seven"},"extra":{"name":"cream","weight":2}})");
    const auto read = Json::DeserializeFromString<Order>(text);
    ASSERT_TRUE(read);
    // Order defines no comparison, so the copy is written again and the two texts are compared.
    EXPECT_EQ(Json::SerializeToString(*read), text);
}

TEST(JsonSerializer, ReadsFieldsByNameOrAliasAndSkipsWhatItCannotParse) {
    // A value that cannot be used leaves its field at the default and the reading goes on; an
    // unknown key is passed over. Both enums accept the form they do not write: "flavour" takes a
    // name and "written" takes a number. The comma in "1,250.5" is read as a thousands separator.
    const auto order = Json::DeserializeFromString<Order>(
        R"({"note":"by name","count":"x","small":300,"paid":"TRUE","flavour":"Sour","written":1,"unknown":5,"price":"1,250.5"})");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->note, "by name");
    EXPECT_EQ(order->count, 0);  // not a number
    EXPECT_EQ(order->small, 0);  // out of range
    EXPECT_TRUE(order->paid);    // any letter case
    EXPECT_EQ(order->flavour, Flavour::Sour);
    EXPECT_EQ(order->written, Flavour::Sour);
    EXPECT_DOUBLE_EQ(order->price, 1250.5);
    EXPECT_EQ(Json::DeserializeFromString<Order>(R"({"remark":"by alias"})")->note, "by alias");
    // A lone value at the top gives no tree, so there is no object to fill and the result is null.
    EXPECT_FALSE(Json::DeserializeFromString<Order>("7"));
}

TEST(JsonSerializer, PatchesInPlaceByIndexAndKey) {
    Order order{.toppings = {{"nut", 1}}, .pair = {1, 2}, .stock = {{"a", 1}, {"b", 2}}};
    // The keys inside "toppings" and "pair" are indices. The list has one entry and index 2 is
    // patched, so it grows to three, with a default Topping at index 1. What the patch does not
    // mention stays: the name "nut", the first number of the pair, and "a" in the stock.
    const auto patch = Json::GetPropertyTreeFromJson(
        R"({"toppings":{"0":{"weight":9},"2":{"name":"new"}},"pair":{"1":7},"stock":{"b":3}})");
    Json::UpdateFromPropertyTree(*patch, order);
    ASSERT_EQ(order.toppings.size(), 3u);  // a list grows
    EXPECT_EQ(order.toppings[0].name, "nut");
    EXPECT_EQ(order.toppings[0].weight, 9);
    EXPECT_EQ(order.toppings[2].name, "new");
    EXPECT_EQ(order.pair[1], 7);
    EXPECT_EQ(order.stock, (std::map<std::string, int>{{"a", 1}, {"b", 3}}));

    // A fixed array does not grow: it is left as it was.
    Json::UpdateFromPropertyTree(*Json::GetPropertyTreeFromJson(R"({"pair":{"0":8,"2":9}})"), order);
    EXPECT_EQ(order.pair, (std::array<int, 2>{1, 7}));
}

// Abstract, so a reader cannot create one from the field's type alone and depends on a type name
// in the text.
struct Shape {
    virtual ~Shape() = default;
    virtual double Area() const = 0;
};

struct Square : Shape {
    double side = 0;
    double Area() const override { return side * side; }
    template <class Fields>
    void Describe(Fields& fields) {
        fields("side", side);
    }
};

struct Drawing {
    std::vector<std::shared_ptr<Shape>> shapes;
    template <class Fields>
    void Describe(Fields& fields) {
        fields("shapes", shapes);
    }
};

TEST(JsonSerializer, NamesTheTypeOfAnObjectBehindAnAbstractPointer) {
    // Registration has to come before any writing or reading of the type, since it ties the name
    // to Square and to the base through which it is held.
    Utility::ReflectionUtility::Register<Square, Shape>("Test.Square");
    // Text that still carries the former name is led to the current one; writing uses only the
    // current name.
    Utility::ReflectionUtility::AddFormerTypeName("Test.OldSquare", "Test.Square");
    auto square = std::make_shared<Square>();
    square->side = 3;
    const std::string text = Json::SerializeToString(Drawing{{square, nullptr}});
    EXPECT_EQ(text, R"({"shapes":[{"core_InstanceType":"Test.Square","side":3},null]})");
    // The type name ends at the first comma and the rest is disregarded. What is left,
    // "Test.OldSquare", leads to Square, and side 2 gives the area 4. The unknown "Nowhere"
    // becomes a null entry and is not dropped, so the list keeps its length of two.
    const auto read = Json::DeserializeFromString<Drawing>(
        R"({"shapes":[{"core_InstanceType":"Test.OldSquare, Shapes, Version=1.0.0.0, Culture=neutral","side":2},{"core_InstanceType":"Nowhere"}]})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->shapes.size(), 2u);
    ASSERT_TRUE(read->shapes[0]);
    EXPECT_EQ(read->shapes[0]->Area(), 4);
    EXPECT_FALSE(read->shapes[1]);
}

}  // namespace
}  // namespace Ambrel::Serialization::Json
