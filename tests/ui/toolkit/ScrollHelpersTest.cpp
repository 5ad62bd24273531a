/*
 * Checks visibility and centring helpers on a masked list much longer than its view. The fixture
 * lays out the rows once, and the tests scroll the content and count how many corners of a row
 * fall inside the viewport.
 */
#include "engine/ui/InterfaceFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "ui/toolkit/Extensions.h"
#include "ui/toolkit/RendererExtensions.h"

namespace Pelmora::TamblinUi {
namespace {

// A vertical list of thirty rows of 100 units in a view 800 tall, as the level and car lists have.
class ScrollHelpersTest : public InterfaceTest {
protected:
    ScrollHelpersTest() {
        SceneObject& view = Panel("view", {0, 0}, {600, 800});
        view.Add<Mask>();
        viewport = &view.GetRect();
        SceneObject& list = SceneObject::CreateRect("content", &view);
        // The content hangs from the view's top edge and grows downwards. Its width follows the
        // view, so the size delta adds 0 to the width and 30 * 100 = 3000 to the height.
        list.GetRect().SetAnchors({0, 1}, {1, 1});
        list.GetRect().SetPivot({0.5f, 1});
        list.GetRect().SetSizeDelta({0, 3000});
        scroll = &view.Add<ScrollRect>();
        scroll->content = &list.GetRect();
        scroll->horizontal = false;
        // Row centres lie at -50, -150 and so on, so row 7 covers 700 to 800 below the top and
        // ends exactly at the view's edge.
        for (int row = 0; row < 30; ++row) {
            SceneObject& item =
                Panel("row " + std::to_string(row), {0, -50.0f - 100.0f * float(row)}, {500, 100}, &list);
            item.GetRect().SetAnchors({0.5f, 1}, {0.5f, 1});
            rows.push_back(&item.GetRect());
        }
        RunFrames();
    }

    RectTransform* viewport = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> rows;
};

TEST_F(ScrollHelpersTest, RowsAreSeenOnlyInsideTheViewAndCentringBringsAnyRowIntoIt) {
    // At the top, the first eight rows show and the ninth is cut by the edge.
    EXPECT_EQ(RendererExtensions::CountCornersVisibleIn(*rows[0], *viewport), 4);
    EXPECT_TRUE(RendererExtensions::IsVisibleIn(*rows[7], *viewport));
    // Row 9 starts at 900, wholly below the view.
    EXPECT_FALSE(RendererExtensions::IsVisibleIn(*rows[9], *viewport));
    EXPECT_FALSE(RendererExtensions::IsVisibleIn(*rows[20], *viewport));

    // The first and last rows can't reach the middle without scrolling past an end, so the check
    // asks only for all four corners in view.
    for (const int row : {0, 5, 14, 22, 29}) {
        Extensions::CenterScrollOnItem(*scroll, *viewport, *rows[std::size_t(row)]);
        EXPECT_EQ(RendererExtensions::CountCornersVisibleIn(*rows[std::size_t(row)], *viewport), 4) << row;
    }
    Extensions::CenterScrollOnItem(*scroll, *viewport, *rows[15]);
    // Row 15 has its centre 1550 below the top. Centring it scrolls 1550 - 400 = 1150 of the 3000
    // - 800 = 2200 available, about 0.52, which is within the tolerance.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 0.05f);
}

}  // namespace
}  // namespace Pelmora::TamblinUi
