/*
 * Creates the flag atlas widget on a bare object, without the interface scene, and checks its
 * lookup and its list of codes. Lookup is by exact code, and a code without a flag gives the
 * neutral "xx" sprite instead of null.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "ui/game/widgets/UIAtlasMain.h"

namespace Pelmora {
namespace {

class FlagAtlasTest : public EngineTest {
protected:
    UIAtlasMain& Atlas() {
        SceneObject& object = SceneObject::Create("UIAtlasMain");
        return object.Add<UIAtlasMain>();
    }
};

TEST_F(FlagAtlasTest, AFlagIsFoundByItsExactCodeOrFallsBackToTheNeutralOne) {
    UIAtlasMain& atlas = Atlas();
    const SharedSprite neutral = atlas.atlasFlags->Find("xx");
    ASSERT_TRUE(neutral);
    struct Case {
        const char* code;
        const char* flag;
    };
    // Case matters, so "DE" gets the neutral flag although "de" exists. "_basque" gets it too, as
    // this lookup takes two-letter codes only.
    const std::vector<Case> cases = {
        {"de", "de"}, {"ar", "ar"}, {"xx", "xx"}, {"DE", "xx"}, {"", "xx"}, {"qq", "xx"}, {"_basque", "xx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(atlas.GetFlagByTwoLetterCode(c.code), atlas.atlasFlags->Find(c.flag));
    }
}

TEST_F(FlagAtlasTest, TheFlagsAreTheTwoLetterCodesInOrder) {
    const UIAtlasMain& atlas = Atlas();
    const std::vector<std::string>& flags = atlas.Flags();
    ASSERT_GT(flags.size(), 200u);
    EXPECT_TRUE(std::is_sorted(flags.begin(), flags.end()));
    for (const std::string& code : flags) EXPECT_EQ(code.size(), 2u) << code;
    // The binary search relies on the order checked above; in an unsorted list it could miss a
    // code that is there.
    EXPECT_TRUE(std::binary_search(flags.begin(), flags.end(), "xx"));
    for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(atlas.GetRandomFlag());
}

}  // namespace
}  // namespace Pelmora
