/*
 * Checks how a patch changes a loaded configuration and what is kept so that it can be undone or
 * repeated. With true as its last argument, ApplyPatch stores the patch, a counter patch with the
 * former values, and two settings that identify the patch and the configuration it was made for. A
 * following patch starts from the original values again, and the next LoadConfig applies the
 * stored patch, or drops it when the stored data does not fit. The remaining tests cover typed
 * views of a node, the digest of the shipped document and the three-way merge.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/StoredSettings.h"
#include "framework/core/ConfigTools.h"
#include "framework/core/FrameworkTest.h"

namespace Ambrel::Config {
namespace {

using Serialization::Json::Json;
namespace StoredSettings = Pelmora::StoredSettings;

constexpr std::string_view document = R"({"a":"1","b":"1","node":{"limit":3,"names":["x"]}})";

// Pairs a list, which a patch can extend, with an array, which it cannot, so that one patch shows
// both outcomes. The document has no "fixed" entry, so that field keeps its zero when the view is
// made.
struct LimitNode : ConfigNode {
    int limit = 0;
    std::vector<std::string> names;
    std::array<int, 1> fixed{};
    template <class Fields>
    void Describe(Fields& fields) {
        fields("limit", limit);
        fields("names", names);
        fields("fixed", fixed);
    }
};

class ConfigPatchTest : public FrameworkTest {
protected:
    std::string Text(const Config& config) const { return Json::GetJsonFromPropertyTree(config); }
    std::optional<std::string> Stored(std::string_view name) const { return Pelmora::Files::Read(dataFolder / name); }
};

TEST_F(ConfigPatchTest, ASecondPatchReplacesTheFirstInsteadOfStackingOnIt) {
    auto config = ConfigTools::LoadConfig(document);
    ConfigTools::ApplyPatch(*config, R"({"a":"2","c":"new"})", true);
    EXPECT_EQ(Text(*config), R"({"a":"2","b":"1","c":"new","node":{"limit":3,"names":["x"]}})");
    // The counter patch takes each patched key back to where it was: "a" held "1" and returns to
    // it, while "c" did not exist before, which null records.
    EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"a":"1","c":null})");
    EXPECT_EQ(Stored("lastPatch.json"), R"({"a":"2","c":"new"})");
    EXPECT_EQ(StoredSettings::GetText("Core_LastPatchId"), ConfigTools::GetChecksum(R"({"a":"2","c":"new"})"));
    EXPECT_EQ(StoredSettings::GetText("Core_PatchedConfigHash"), ConfigTools::GetConfigHash());

    ConfigTools::ApplyPatch(*config, R"({"b":"2"})", true);
    // The second patch does not mention "a", yet "a" is back at "1": the effect of the first patch
    // was undone before the second one took hold.
    EXPECT_EQ(config->GetValue("a"), "1");
    EXPECT_EQ(config->GetValue("b"), "2");
    // Only "b" is left to undo. Had the patches been stacked, an entry for "a" would still stand
    // here.
    EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"b":"1"})");

    ConfigTools::ApplyPatch(*config, R"({"b":"2"})", true);
    EXPECT_TRUE(Logged("New patch is identical to currently applied one"));

    // The stored patch is applied at the next start.
    EXPECT_EQ(ConfigTools::LoadConfig(document)->GetValue("b"), "2");
}

TEST_F(ConfigPatchTest, ATemporaryPatchIsNotStored) {
    auto config = ConfigTools::LoadConfig(document);
    ConfigTools::ApplyPatch(*config, R"({"a":"3"})", false);
    EXPECT_EQ(config->GetValue("a"), "3");
    EXPECT_FALSE(Stored("lastPatch.json"));
    // The text breaks off after the colon. It has to be parsed before anything is written, or the
    // broken patch would be found on disk by the check that follows.
    EXPECT_THROW(ConfigTools::ApplyPatch(*config, R"({"a":)", true), Serialization::Json::InvalidJsonFormatException);
    EXPECT_FALSE(Stored("lastPatch.json"));
}

TEST_F(ConfigPatchTest, AStoredPatchOfAnotherBuildOrThatCannotBeReadIsDropped) {
    // Each case spoils one piece of a patch that was stored correctly: the configuration hash in
    // the settings, the patch file, or the counter patch file. In the last case "{}" is valid
    // JSON, but it has no former value for the "a" that the patch sets, so the two files do not
    // belong together.
    const struct {
        const char* damage;
        std::function<void(const std::string& folder)> apply;
    } cases[] = {
        {"another build", [](const std::string&) { StoredSettings::SetText("Core_PatchedConfigHash", "older"); }},
        {"unreadable patch",
         [](const std::string& folder) { Pelmora::Files::WriteAtomically(folder + "/lastPatch.json", "{\"a\":"); }},
        {"torn pair",
         [](const std::string& folder) { Pelmora::Files::WriteAtomically(folder + "/lastCounterPatch.json", "{}"); }},
    };
    for (const auto& [damage, apply] : cases) {
        auto config = ConfigTools::LoadConfig(document);
        ConfigTools::ApplyPatch(*config, R"({"a":"2"})", true);
        apply(dataFolder.Path());
        const auto loaded = ConfigTools::LoadConfig(document);
        EXPECT_EQ(loaded->GetValue("a"), "1") << damage;
        EXPECT_FALSE(Stored("lastPatch.json")) << damage;
        EXPECT_FALSE(Stored("lastCounterPatch.json")) << damage;
        EXPECT_EQ(StoredSettings::GetText("Core_LastPatchId"), "") << damage;
        // A fresh patch then applies as the first one.
        ConfigTools::ApplyPatch(*loaded, R"({"b":"5"})", true);
        EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"b":"1"})") << damage;
        // An empty patch replaces the one just stored, so the next case begins with the document's
        // own values.
        ConfigTools::ApplyPatch(*loaded, R"({})", true);
    }
}

TEST_F(ConfigPatchTest, TypedViewsAreMadeOnceAndUpdatedInPlace) {
    auto config = ConfigTools::LoadConfig(document);
    const auto node = config->GetDeserializedPropertyTree<LimitNode>("node");
    EXPECT_EQ(node->limit, 3);
    // The second request returns the same object, not an equal copy. Holders of a view rely on
    // this, as a patch changes the object they already have.
    EXPECT_EQ(config->GetDeserializedPropertyTree<LimitNode>("node"), node);
    int updates = 0;
    node->UpdatedExternally.Subscribe([&] { ++updates; });

    // The key "1" in "names" is an index: the list holds one entry, so "y" is appended behind "x".
    // For "fixed" two values meet an array of one, and the whole update of that field is refused,
    // so its first element stays 0 and does not become 1. All of it raises a single update notice.
    ConfigTools::ApplyPatch(*config, R"({"node":{"limit":4,"names":{"1":"y"},"fixed":[1,2]}})", false);
    EXPECT_EQ(node->limit, 4);
    EXPECT_EQ(node->names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(node->fixed[0], 0);
    EXPECT_TRUE(Logged("Dynamic expansion of arrays is not supported through reflection. Array will not be updated!"));
    EXPECT_EQ(updates, 1);

    // A path without data still yields a usable object with default values, plus a log entry, so
    // callers get no null here.
    const auto missing = config->GetDeserializedPropertyTree<LimitNode>("absent");
    EXPECT_EQ(missing->limit, 0);
    EXPECT_TRUE(Logged("Could not find property tree data under absent. Defaulting values!"));
}

TEST_F(ConfigPatchTest, TheShippedDocumentMatchesItsBuiltDigest) {
    const auto text = ConfigTools::LoadConfigText();
    ASSERT_TRUE(text);
    EXPECT_EQ(ConfigTools::GetConfigHash().size(), 32u);
    // Breaks when the shipped document is edited without its recorded digest being renewed.
    EXPECT_TRUE(ConfigTools::IsConfigFileUnchanged());
    EXPECT_TRUE(Json::GetPropertyTreeFromJson(*text)->ContainsKey("servicesFacade/initializeCoreAutomatically"));
}

TEST_F(ConfigPatchTest, ThreeWayMergeSaysWhatEitherTreeHoldsAtEachPlace) {
    const auto source = Json::GetPropertyTreeFromJson(R"({"v":1,"w":1,"t":{"x":1},"u":{"y":1}})");
    const auto first = Json::GetPropertyTreeFromJson(R"({"v":"first","t":{}})");
    const auto second = Json::GetPropertyTreeFromJson(R"({"v":"second","w":"second","t":{"x":"second"}})");
    // The source tree supplies the places and the other two supply the values, the first tree
    // winning: "v" is in both and becomes "first", "w" is only in the second. The first tree has
    // an empty "t", so the search goes on below it and finds "x" in the second. Neither has "u",
    // which becomes null as a whole; as a plain value it is then written ahead of the subtree "t".
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*ConfigTools::ThreeWayMerge(*source, *first, *second)),
              R"({"u":null,"v":"first","w":"second","t":{"x":"second"}})");
}

}  // namespace
}  // namespace Ambrel::Config
