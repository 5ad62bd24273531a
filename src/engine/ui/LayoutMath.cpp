/*
 * Pure arithmetic for rows, cross axes and grids, with no scene objects involved. Sizes are first
 * summed up into what a group asks for, and the same sums then decide how children share the
 * actual room. Offsets are measured from the left or top edge with padding included, so callers
 * add nothing to them.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>

namespace Pelmora::LayoutMath {
namespace {

float Flexible(const LayoutSizes& child, const AxisLayout& axis) {
    // Forced expansion gives a child a weight of at least 1, while a larger weight of its own
    // still counts.
    return axis.forceExpand ? std::max(child.flexible, 1.0f) : child.flexible;
}

}  // namespace

LayoutSizes RowSizes(const std::vector<LayoutSizes>& children, const AxisLayout& axis) {
    LayoutSizes total;
    const float edges = axis.paddingStart + axis.paddingEnd;
    // The empty case is kept apart because size() is unsigned and 0 - 1 would wrap to a huge
    // number.
    const float gaps = children.empty() ? 0 : axis.spacing * float(children.size() - 1);
    total.min = total.preferred = edges + gaps;
    for (const LayoutSizes& child : children) {
        total.min += child.min;
        total.preferred += std::max(child.min, child.preferred);
        total.flexible += Flexible(child, axis);
    }
    return total;
}

LayoutSizes AcrossSizes(const std::vector<LayoutSizes>& children, const AxisLayout& axis) {
    LayoutSizes total;
    for (const LayoutSizes& child : children) {
        total.min = std::max(total.min, child.min);
        total.preferred = std::max(total.preferred, std::max(child.min, child.preferred));
        total.flexible = std::max(total.flexible, Flexible(child, axis));
    }
    // Padding is added after the loop, so it widens the largest child once and an empty group
    // still asks for its padding.
    total.min += axis.paddingStart + axis.paddingEnd;
    total.preferred += axis.paddingStart + axis.paddingEnd;
    return total;
}

std::vector<LayoutSpan> PlaceInRow(const std::vector<LayoutSizes>& children, float room, const AxisLayout& axis) {
    std::vector<LayoutSpan> spans;
    if (children.empty()) return spans;
    const LayoutSizes total = RowSizes(children, axis);

    // Short of the preferred lengths, children shrink towards their minimum; beyond them the flexible ones grow.
    float shrink = 0;
    // At most one of the two is nonzero. Two children with minimum 50 and preferred 100 in a room
    // of 150 get shrink (200 - 150) / (200 - 100) = 0.5, so 75 each. In a room of 260 with weights
    // 1 and 2, grow is 60 / 3 = 20, giving 120 and 140.
    float grow = 0;
    if (axis.controlSize) {
        if (room < total.preferred) {
            // Equal totals would divide by zero; the children then have nothing to give up, so the
            // value has no effect. The clamp stops shrinking at the minimum lengths, and a still
            // smaller room overflows.
            shrink = total.preferred == total.min
                         ? 1
                         : std::clamp((total.preferred - room) / (total.preferred - total.min), 0.0f, 1.0f);
        } else if (total.flexible > 0) {
            grow = (room - total.preferred) / total.flexible;
        }
    }

    float used = axis.paddingStart + axis.paddingEnd + axis.spacing * float(children.size() - 1);
    for (const LayoutSizes& child : children) {
        const float preferred = std::max(child.min, child.preferred);
        float length = preferred;
        if (axis.controlSize) length = preferred - (preferred - child.min) * shrink + Flexible(child, axis) * grow;
        spans.push_back({0, length});
        used += length;
    }

    // Only spare room is shared out by alignment, so a row that overflows starts at the padding
    // and runs past the end.
    float at = axis.paddingStart + std::max(0.0f, room - used) * axis.alignment;
    for (LayoutSpan& span : spans) {
        span.start = at;
        at += span.length + axis.spacing;
    }
    return spans;
}

LayoutSpan PlaceAcross(const LayoutSizes& child, float room, const AxisLayout& axis) {
    const float inner = room - axis.paddingStart - axis.paddingEnd;
    float length = std::max(child.min, child.preferred);
    if (axis.controlSize) {
        const bool expands = axis.forceExpand || child.flexible > 0;
        // An expanding child fills the inner room and others are cut down to it, but neither goes
        // below its minimum. If the minimum is 140 in an inner room of 100, centring starts it 20
        // before the padding edge.
        length = std::max(child.min, expands ? inner : std::min(inner, length));
    }
    return {axis.paddingStart + (inner - length) * axis.alignment, length};
}

int GridColumns(int count, float width, const GridLayout& grid) {
    if (grid.fixedColumns > 0) return grid.fixedColumns;
    const float inner = width - grid.paddingLeft - grid.paddingRight;
    const float step = grid.cellSize.x + grid.spacing.x;
    // One spacing is added to the width because the last column has no gap after it: width 320,
    // cells 100 and spacing 10 give 330 / 110 = 3. The small extra keeps rounding from losing a
    // column that fits exactly.
    const int fitting = step > 0 ? int((inner + grid.spacing.x + 0.001f) / step) : count;
    return std::clamp(fitting, 1, std::max(count, 1));
}

Vec2 GridSize(int count, float width, const GridLayout& grid) {
    // A fixed count can exceed the number of cells, and unused columns take no width. Rows are
    // rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3.
    const int columns = std::min(GridColumns(count, width, grid), std::max(count, 1));
    const int rows = count > 0 ? (count + columns - 1) / columns : 0;
    const auto block = [](int cells, float cell, float gap) {
        return cells > 0 ? float(cells) * cell + float(cells - 1) * gap : 0;
    };
    return {block(count > 0 ? columns : 0, grid.cellSize.x, grid.spacing.x) + grid.paddingLeft + grid.paddingRight,
            block(rows, grid.cellSize.y, grid.spacing.y) + grid.paddingTop + grid.paddingBottom};
}

std::vector<Vec2> PlaceInGrid(int count, Vec2 room, const GridLayout& grid) {
    std::vector<Vec2> cells;
    if (count <= 0) return cells;
    const int columns = GridColumns(count, room.x, grid);
    const Vec2 needed = GridSize(count, room.x, grid);
    const Vec2 slack = glm::max(room - needed, Vec2(0));
    // The block is aligned as a whole, so a last row that is not full stays at its left. For 4
    // cells of 100 in 2 columns, a 400 by 300 room leaves 200 by 100; centred, the block starts at
    // (100, 50).
    const Vec2 start = Vec2(grid.paddingLeft, grid.paddingTop) + slack * grid.alignment;
    for (int index = 0; index < count; ++index) {
        const int column = index % columns;
        const int row = index / columns;
        const Vec2 cell{float(column), float(row)};
        cells.push_back(start + cell * (grid.cellSize + grid.spacing));
    }
    return cells;
}

}  // namespace Pelmora::LayoutMath
