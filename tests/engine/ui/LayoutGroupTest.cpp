/*
 * Puts panels under column, row and grid groups, lets the engine lay them out and compares the
 * resulting rectangles with ones worked out by hand. The groups and fitters act while frames run,
 * so each test sets its values first and measures afterwards, except where a rebuild is asked for
 * directly. Placed turns a child's rectangle into distances from its parent's top left, which
 * makes the expected numbers independent of pivots and anchors.
 */
#include "InterfaceFixture.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Pelmora {
namespace {

class LayoutGroupTest : public InterfaceTest {
protected:
    // The child's rectangle in its parent's space, as (left, top, width, height) from the parent's top left.
    static Vec4 Placed(const SceneObject& child) {
        const RectTransform& rect = child.GetRect();
        const Rect parent = child.Parent()->GetRect().LocalRect();
        // The local position is that of the pivot; adding the rectangle's own centre gives the
        // true middle for any pivot.
        const Vec2 center = Vec2(rect.LocalPosition()) + rect.LocalRect().Center();
        const Vec2 size = rect.Size();
        // The y axis points up, so the distance from the top is the parent's upper edge less the
        // child's.
        return {center.x - size.x / 2 - parent.min.x, parent.max.y - (center.y + size.y / 2), size.x, size.y};
    }
};

TEST_F(LayoutGroupTest, AColumnStacksItsChildrenFromTheTop) {
    SceneObject& column = Panel("column", {0, 0}, {400, 1000});
    auto& group = column.Add<VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 0};
    group.spacing = 5;
    group.childAlignment = Alignment::UpperCenter;
    SceneObject& a = Panel("a", {0, 0}, {100, 50}, &column);
    SceneObject& hidden = Panel("hidden", {0, 0}, {100, 50}, &column);
    SceneObject& b = Panel("b", {77, 77}, {200, 80}, &column);
    SceneObject& ignored = Panel("ignored", {30, 30}, {10, 10}, &column);
    hidden.SetActive(false);
    ignored.Add<LayoutElement>().ignoreLayout = true;
    RunFrames();
    // The padding leaves 380 of the 400 units, and centring gives 10 + (380 - 100) / 2 = 150.
    EXPECT_EQ(Placed(a), Vec4(150, 20, 100, 50));
    // The top is 20 + 50 + 5 = 75: the hidden child between the two takes neither room nor
    // spacing, and the position b was created with is overwritten.
    EXPECT_EQ(Placed(b), Vec4(100, 75, 200, 80));
    EXPECT_EQ(ignored.GetRect().AnchoredPosition(), Vec2(30, 30));

    // Controlled and expanded widths stretch every child across the padded room; a preferred height is honoured.
    group.childControlWidth = true;
    group.childForceExpandWidth = true;
    group.childControlHeight = true;
    a.Add<LayoutElement>().preferredHeight = 120;
    RunFrames();
    EXPECT_EQ(Placed(a), Vec4(10, 20, 380, 120));
    EXPECT_EQ(Placed(b), Vec4(10, 145, 380, 0));  // nothing asks a height for it
}

TEST_F(LayoutGroupTest, ARowWithAFitterGrowsWithItsChildren) {
    SceneObject& row = Panel("row", {0, 0}, {10, 100});
    auto& group = row.Add<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.childAlignment = Alignment::MiddleLeft;
    row.Add<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Panel("cell" + std::to_string(i), {0, 0}, {100, 60}, &row);
    RunFrames();
    // Three cells of 100 and two gaps of 10 replace the width of 10; the height has no fit mode
    // set and stays 100.
    EXPECT_EQ(row.GetRect().Size(), Vec2(320, 100));
    EXPECT_EQ(Placed(*row.Children()[2]), Vec4(220, 20, 100, 60));

    // A new child shows in the same frame when the layout is rebuilt at once.
    Panel("cell3", {0, 0}, {100, 60}, &row);
    Layouts::Rebuild(row.GetRect());
    // No frame has run since the fourth cell was added: 4 × 100 + 3 × 10 = 430.
    EXPECT_EQ(row.GetRect().Size(), Vec2(430, 100));
}

TEST_F(LayoutGroupTest, AGridFillsItsRowsAndAFitterGivesItTheirHeight) {
    SceneObject& grid = Panel("grid", {0, 0}, {1000, 10});
    grid.GetRect().SetPivot({0.5f, 1});
    auto& cells = grid.Add<GridLayoutGroup>();
    cells.cellSize = {300, 200};
    cells.spacing = {20, 30};
    cells.constraintCount = 3;
    cells.childAlignment = Alignment::UpperCenter;
    grid.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) Panel("flag" + std::to_string(i), {0, 0}, {10, 10}, &grid);
    RunFrames();
    EXPECT_EQ(grid.GetRect().Size(), Vec2(1000, 3 * 200 + 2 * 30));
    // A full row takes 3 × 300 + 2 × 20 = 940 of the 1000 units, so 30 are left on either side.
    EXPECT_EQ(Placed(*grid.Children()[0]), Vec4(30, 0, 300, 200));
    EXPECT_EQ(Placed(*grid.Children()[4]), Vec4(350, 230, 300, 200));
    // The seventh cell is alone in its row, yet it starts at the left edge of the full rows and is
    // not centred by itself.
    EXPECT_EQ(Placed(*grid.Children()[6]), Vec4(30, 460, 300, 200));
}

}  // namespace
}  // namespace Pelmora
