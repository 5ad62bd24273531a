#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Pelmora {

// What a child of a layout group asks for along one axis, in canvas units. Flexible weights share out the room that
// is left once every child has its preferred length.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Where a child goes along one axis: its start from the group's start edge (left, or top), and its length.
struct LayoutSpan {
    float start = 0;
    float length = 0;
};

struct AxisLayout {
    float paddingStart = 0;
    float paddingEnd = 0;
    float spacing = 0;
    float alignment = 0;  // where a row shorter than the room stands: 0 at the start edge, 0.5 centred, 1 at the end
    bool controlSize = false;
    bool forceExpand = false;
};

// Cells of one size, filled row by row from the top left.
struct GridLayout {
    Vec2 cellSize{100};
    Vec2 spacing{0};
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    int fixedColumns = 0;  // 0: as many as the width holds
    Vec2 alignment{0};     // where the block of cells stands in the room: (0, 0) top left, (1, 1) bottom right
};

namespace LayoutMath {

int GridColumns(int count, float width, const GridLayout& grid);

// The offset of each cell's top-left corner from the room's top-left corner, x to the right and y downwards.
std::vector<Vec2> PlaceInGrid(int count, Vec2 room, const GridLayout& grid);

// What the cells need, with padding, for a room of that width.
Vec2 GridSize(int count, float width, const GridLayout& grid);

// Children one after another along the group's main axis. Without controlSize each keeps its preferred length.
std::vector<LayoutSpan> PlaceInRow(const std::vector<LayoutSizes>& children, float room, const AxisLayout& axis);

// One child across the main axis.
LayoutSpan PlaceAcross(const LayoutSizes& child, float room, const AxisLayout& axis);

// What a row of children asks for along the main axis, and across it.
LayoutSizes RowSizes(const std::vector<LayoutSizes>& children, const AxisLayout& axis);
LayoutSizes AcrossSizes(const std::vector<LayoutSizes>& children, const AxisLayout& axis);

}  // namespace LayoutMath

}  // namespace Pelmora
