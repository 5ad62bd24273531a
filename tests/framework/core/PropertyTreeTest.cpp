/*
 * Checks how a property tree read from JSON resolves slash-separated paths, refuses a key held by
 * the other kind of entry, and merges a patch. An entry is either a property with a value or a
 * nested tree, and the two kinds are asked for by separate methods. Changes made by a merge are
 * announced after the merge is complete, so a handler sees the finished tree.
 */
#include <gtest/gtest.h>

#include "framework/core/FrameworkTest.h"
#include "framework/core/Json.h"

namespace Ambrel {
namespace {

using Serialization::Json::Json;

std::shared_ptr<PropertyTree> Read(std::string_view text) {
    return Json::GetPropertyTreeFromJson(text);
}

class PropertyTreeTest : public FrameworkTest {};

TEST_F(PropertyTreeTest, FindsEntriesByPath) {
    const auto tree = Read(R"({"a":{"b":{"c":"leaf"}},"a/b":"own key","x":1})");
    EXPECT_EQ(tree->GetValue("a/b/c"), "leaf");
    EXPECT_EQ(tree->GetValue("a/b"), "own key");  // a key that is present itself is not a path
    EXPECT_TRUE(tree->ContainsPropertyKey("a/b"));
    // The root's own key "a/b" holds a value, so there is no tree under it, although the path a,
    // then b, would lead to one.
    EXPECT_FALSE(tree->ContainsPropertyTreeKey("a/b"));
    EXPECT_FALSE(tree->ContainsPropertyKey("a/b/missing"));
    EXPECT_FALSE(tree->GetPropertyTree("nothing/here"));
    EXPECT_TRUE(Logged("Requested path nothing/here cannot be resolved in property tree"));
    EXPECT_FALSE(tree->GetProperty("a/q/r"));
    EXPECT_FALSE(tree->ContainsKey("a/q"));  // asking does not create

    // Unlike GetProperty, this creates the missing tree q on the way to r.
    tree->GetOrCreateProperty("a/q/r")->SetValue("made");
    EXPECT_EQ(tree->GetValue("a/q/r"), "made");
}

TEST_F(PropertyTreeTest, RefusesAKeyOfTheOtherKind) {
    const auto tree = Read(R"({"tree":{},"value":1})");
    EXPECT_FALSE(tree->AddProperty("tree", "x"));
    EXPECT_TRUE(Logged("A property with the same key 'tree' already exists in the property tree."));
    EXPECT_FALSE(tree->AddPropertyTree("value", std::make_shared<PropertyTree>()));
    EXPECT_TRUE(Logged("A property tree with the same key 'value' already exists in the property tree."));
}

TEST_F(PropertyTreeTest, MergesAPatchAndRaisesChangesOnlyAfterTheWholeMerge) {
    const auto tree = Read(R"({"same":"1","changed":"1","deep":{"v":"a"},"list":[1,2],"gone":{"x":1}})");
    std::vector<std::string> seen;
    // Both properties are fetched before the merge. Their handlers can fire only if Update changes
    // the existing objects instead of replacing them.
    const auto same = tree->GetProperty("same");
    const auto changed = tree->GetProperty("changed");
    same->ValueChanged.Subscribe([&](const std::string&) { seen.push_back("same"); });
    // Reads a value that the patch changes elsewhere. It would still be "a" if the change were
    // raised as soon as "changed" was set.
    changed->ValueChangedFrom.Subscribe([&](const std::string& now, const std::string& before) {
        // Every value of the patch is in place by now.
        seen.push_back("changed " + before + "->" + now + " deep=" + tree->GetValue("deep/v"));
    });
    tree->ObjectChanged.Subscribe([&] { seen.push_back("tree"); });

    // The object given for "list" picks elements by index, so {"1":9} turns [1,2] into [1,9]. The
    // null turns the tree "gone" into a plain value, which is why it is written before the trees
    // in the resulting JSON.
    tree->Update(
        *Read(R"({"same":"1","changed":"2","deep":{"v":"b","w":"new"},"list":{"1":9},"gone":null,"fresh":[]})"));
    // "same" is missing because its value did not change, and the tree's own event comes once,
    // after that of the property.
    EXPECT_EQ(seen, (std::vector<std::string>{"changed 1->2 deep=b", "tree"}));
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree),
              R"({"same":"1","changed":"2","gone":null,"deep":{"v":"b","w":"new"},"list":[1,9],"fresh":[]})");

    // Only null may take the place of a tree. Another value is logged and the tree stays.
    tree->Update(*Read(R"({"deep":"not null"})"));
    EXPECT_TRUE(Logged("The change from PropertyTree to Property is not supported for values other than 'null'!"));
    EXPECT_TRUE(tree->ContainsPropertyTreeKey("deep"));
}

}  // namespace
}  // namespace Ambrel
