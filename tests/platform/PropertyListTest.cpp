/*
 * Feeds a table of property list texts to PropertyList::ReadDictionary and compares the whole
 * result. A root dictionary comes back as a map of strings whatever the types of its values; other
 * input gives no map at all.
 */
#include <gtest/gtest.h>

#include "platform/PropertyList.h"

namespace Pelmora {
namespace {

struct ListCase {
    const char* name;
    const char* text;
    // An empty optional means that no root dictionary could be read, which differs from a
    // dictionary without entries.
    std::optional<std::map<std::string, std::string>> expected;
};

class PropertyListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PropertyListTest, ReadsTheRootDictionaryAsText) {
    EXPECT_EQ(PropertyList::ReadDictionary(GetParam().text), GetParam().expected);
}

// Text keeps its case, an empty element gives an empty string, and a nested array is dropped
// together with its key while the entry after it is still read. The function at the end turns each
// case's name into a test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lists, PropertyListTest,
    ::testing::Values(ListCase{"Values",
                               "<plist><dict><key>a</key><string>TRUE</string><key>b</key><integer>3</integer>"
                               "<key>c</key><real>2.5</real><key>d</key><false/><key>e</key><string/></dict></plist>",
                               std::map<std::string, std::string>{
                                   {"a", "TRUE"}, {"b", "3"}, {"c", "2.5"}, {"d", "false"}, {"e", ""}}},
                      ListCase{
                          "NestedSkipped",
                          "<plist><dict><key>list</key><array><string>x</string></array><key>k</key><string>v</string>"
                          "</dict></plist>",
                          std::map<std::string, std::string>{{"k", "v"}}},
                      ListCase{"RootNotADictionary", "<plist><array><string>x</string></array></plist>", std::nullopt},
                      ListCase{"NotXml", "ads_mediation=MP", std::nullopt}, ListCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pelmora
