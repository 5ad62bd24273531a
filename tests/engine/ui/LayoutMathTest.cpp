/*
 * Checks the layout arithmetic on plain numbers, with no engine, scene or frames. It covers
 * sharing a length along a row, placing one child across it, and filling a grid row by row.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutMath.h"

namespace Pelmora {
namespace {

TEST(LayoutMath, ARowSharesItsRoom) {
    // Each child is given as minimum, preferred and flexible size.
    const std::vector<LayoutSizes> children{{50, 100, 0}, {50, 100, 1}, {20, 40, 0}};
    struct Case {
        AxisLayout axis;
        float room;
        std::vector<LayoutSpan> spans;
    };
    // In the first case the row starts at 10 + (400 - 280) × 0.5 = 70. In the last, 180 lies
    // halfway between the minimum total of 120 and the preferred total of 240, so each child gets
    // half of its own range: 50 to 100 gives 75, and 20 to 40 gives 30.
    const Case cases[] = {
        // Sizes kept, the row centred: 280 used of 400.
        {{.paddingStart = 10, .paddingEnd = 10, .spacing = 10, .alignment = 0.5f},
         400,
         {{70, 100}, {180, 100}, {290, 40}}},
        // Controlled: the one flexible child takes what is left.
        {{.spacing = 10, .controlSize = true}, 400, {{0, 100}, {110, 240}, {360, 40}}},
        // Forced to expand: all three share it.
        {{.controlSize = true, .forceExpand = true}, 300, {{0, 120}, {120, 120}, {240, 60}}},
        // Too little room: each shrinks towards its minimum alike.
        {{.controlSize = true}, 180, {{0, 75}, {75, 75}, {150, 30}}},
    };
    for (const Case& c : cases) {
        const auto spans = LayoutMath::PlaceInRow(children, c.room, c.axis);
        ASSERT_EQ(spans.size(), c.spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_FLOAT_EQ(spans[i].start, c.spans[i].start) << "room " << c.room << " child " << i;
            EXPECT_FLOAT_EQ(spans[i].length, c.spans[i].length) << "room " << c.room << " child " << i;
        }
    }
    // 5 + (100 + 100 + 40) + 2 × 10 = 265.
    EXPECT_FLOAT_EQ(LayoutMath::RowSizes(children, {.paddingStart = 5, .spacing = 10}).preferred, 265);
}

TEST(LayoutMath, AChildAcrossTheRow) {
    const LayoutSizes child{10, 60, 0};
    EXPECT_FLOAT_EQ(LayoutMath::PlaceAcross(child, 100, {.alignment = 1}).start, 40);
    EXPECT_FLOAT_EQ(LayoutMath::PlaceAcross(
                        child, 100, {.paddingStart = 10, .paddingEnd = 10, .controlSize = true, .forceExpand = true})
                        .length,
                    80);
    // The room is below the preferred 60 but above the minimum of 10, so the child takes all 40.
    EXPECT_FLOAT_EQ(LayoutMath::PlaceAcross(child, 40, {.controlSize = true}).length, 40);
}

TEST(LayoutMath, AGridFillsRowsFromTheTopLeft) {
    GridLayout grid{.cellSize = {100, 50}, .spacing = {10, 20}, .paddingLeft = 5, .paddingTop = 7};
    EXPECT_EQ(LayoutMath::GridColumns(10, 5 + 320, grid), 3);  // 3 × 100 + 2 × 10 fit, a fourth does not
    const auto cells = LayoutMath::PlaceInGrid(5, {325, 400}, grid);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0], Vec2(5, 7));
    EXPECT_EQ(cells[2], Vec2(225, 7));
    // The fifth cell is the second of the second row: 5 + 110 across and 7 + 70 down.
    EXPECT_EQ(cells[4], Vec2(115, 77));
    EXPECT_EQ(LayoutMath::GridSize(5, 325, grid), Vec2(325, 7 + 50 + 20 + 50));

    grid.fixedColumns = 4;
    grid.alignment = {0.5f, 0};
    EXPECT_EQ(LayoutMath::GridSize(6, 1000, grid).y, 7 + 120);
    // Four columns take 5 + 4 × 100 + 3 × 10 = 435, though more would fit in 1000; half of the
    // rest goes before the first cell.
    EXPECT_FLOAT_EQ(LayoutMath::PlaceInGrid(6, {1000, 0}, grid)[0].x, 5 + (1000 - 435) * 0.5f);
    EXPECT_TRUE(LayoutMath::PlaceInGrid(0, {1000, 0}, grid).empty());
}

}  // namespace
}  // namespace Pelmora
