/*
 * Opens the nationality and language popups in the booted scene and inspects the grids inside
 * them. The grids are found by searching below each popup's object, so a test shows the popup
 * before it reads the cells. The flag tests cover where the grid scrolls to, how many cells it
 * holds after repeated showings, and what picking a flag stores; the language test compares names
 * and order.
 */
#include <cmath>
#include <string>
#include <vector>

#include "../UiSceneFixture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/popups/PlayerPersonalizationRules.h"
#include "ui/game/popups/UIPopupSelections.h"
#include "ui/game/widgets/UIAtlasMain.h"
#include "ui/game/widgets/UIFlagSelection.h"
#include "ui/toolkit/UILanguage.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;
using TamblinUi::Popup;

class SelectionGridsTest : public UiSceneTest {
protected:
    template <class T>
    static T& Below(const SceneObject& root) {
        std::vector<T*> found = const_cast<SceneObject&>(root).FindAllInChildren<T>();
        EXPECT_FALSE(found.empty());
        return *found.front();
    }
    void Show(Popup popup) {
        Navigator().ShowPopup(popup);
        RunSeconds(1);
        ASSERT_EQ(Navigator().currentPopup, popup);
    }
    static UIFlagSelectController& FlagGrid() {
        return Below<UIFlagSelectController>(Panels::nationalitySelection->Object());
    }
    // How far the flag's row is from the middle of the grid's view, in cells.
    static float RowsFromMiddle(const std::string& code) {
        // Distances are measured on screen and divided by the row height, so the result doesn't
        // depend on the cell size. With three flags in a row, flags 0 and 3 are in the same column
        // of neighbouring rows, and their distance is one row with its spacing.
        const UIFlagSelectController& grid = FlagGrid();
        const float middle = Interface::ScreenCenter(grid.rtScrollViewport->Object()).y;
        for (const Ref<UIFlag>& flag : grid.flags) {
            if (flag->twoLetterCountryCode != code) continue;
            const float cell = Interface::ScreenCenter(flag->Object()).y;
            const float rowHeight = std::abs(Interface::ScreenCenter(grid.flags[3]->Object()).y -
                                             Interface::ScreenCenter(grid.flags[0]->Object()).y);
            return std::abs(cell - middle) / rowHeight;
        }
        // A code that is not in the grid gives a huge distance, so the caller's check against half
        // a row fails.
        return 1e9f;
    }
};

TEST_F(SelectionGridsTest, TheFlagGridCentresOnTheStoredFlagOrTheNeutralOne) {
    struct Case {
        const char* stored;
        const char* centred;
    };
    for (const Case c : std::vector<Case>{{"se", "se"}, {"qq", "xx"}, {"de", "de"}}) {
        SCOPED_TRACE(c.stored);
        // The flag is stored after the restart and before the boot, so that the game starts with
        // it. The unknown "qq" must centre the grid on "xx".
        Restart();
        SaveDataManager::SetString(PlayerPersonalizationRules::flagKey, c.stored);
        Boot();
        Show(Popup::NationalitySelection);
        RunFrames(2);
        // Less than half a row from the middle means that no other row is closer to it.
        EXPECT_LT(RowsFromMiddle(c.centred), 0.5f);
    }
}

TEST_F(SelectionGridsTest, TheFlagGridHoldsEveryFlagOnceInFullRows) {
    Boot();
    // Shown three times because a grid that added its cells on each showing would then hold more
    // flags than the atlas lists.
    for (int showing = 0; showing < 3; ++showing) {
        Show(Popup::NationalitySelection);
        Navigator().DismissCurrentPopup();
        RunSeconds(1);
    }
    const UIFlagSelectController& grid = FlagGrid();
    EXPECT_EQ(grid.flags.size(), UIAtlasMain::instance->Flags().size());
    const GridLayoutGroup& cells = *grid.gridLayoutGroup;
    // Rounds up to full rows of three: 6 flags give 8 / 3 = 2 rows, 7 give 9 / 3 = 3. The expected
    // height counts the spacing once for every row, the last one included.
    const int rows = (int(grid.flags.size()) + 2) / 3;
    EXPECT_FLOAT_EQ(grid.rtContent->Size().y,
                    (cells.cellSize.y + cells.spacing.y) * float(rows) + cells.padding.top + cells.padding.bottom);
}

TEST_F(SelectionGridsTest, PickingAFlagStoresItAndClosesTheGrid) {
    Boot();
    Show(Popup::NationalitySelection);
    RunFrames(2);
    UIFlag* french = nullptr;
    for (const Ref<UIFlag>& flag : FlagGrid().flags)
        if (flag->twoLetterCountryCode == "fr") french = flag.Get();
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(french->imageFlag->sprite, UIAtlasMain::instance->GetFlagByTwoLetterCode("fr"));
    // Called directly, so the French cell need not be scrolled into view to be picked.
    french->Select();
    RunSeconds(1);
    EXPECT_EQ(PlayerPersonalizationRules::StoredFlag(), "fr");
    EXPECT_EQ(Navigator().currentPopup, Popup::None);
}

TEST_F(SelectionGridsTest, TheLanguageGridListsTheNineLanguagesInOrder) {
    const std::vector<std::string> names = {"English", "Spanish", "Portuguese", "French", "German",
                                            "Polish",  "Russian", "Turkish",    "Arabic"};
    Boot();
    Show(Popup::LanguageSelection);
    const auto& grid = Below<UILanguageSelectController>(Panels::languageSelection->Object());
    // An ASSERT, because the loop below indexes the grid by the expected names and would run past
    // the end of a shorter list.
    ASSERT_EQ(grid.languages.size(), names.size());
    for (std::size_t index = 0; index < names.size(); ++index)
        EXPECT_EQ(grid.languages[index]->languageName, names[index]) << index;
}

}  // namespace
}  // namespace Pelmora
