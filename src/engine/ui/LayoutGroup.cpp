/*
 * Turns component settings into the plain numbers that LayoutMath works on, and applies the
 * results through Layouts. Each group plays two roles: it reports sizes to whatever contains it,
 * and it places its own children. Both start from Layouts::LaidOutChildren, so hidden or ignored
 * children neither take room nor move. ContentSizeFitter is the consumer of reported sizes that
 * changes its own object, and runs before the groups place anything.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {

void LinearLayoutGroup::Bind(Fields& fields) {
    PELMORA_BIND(fields, padding, spacing, childAlignment, childControlWidth, childControlHeight, childForceExpandWidth,
                 childForceExpandHeight);
}

bool LinearLayoutGroup::Controls(LayoutAxis axis) const {
    return axis == LayoutAxis::Horizontal ? childControlWidth : childControlHeight;
}

// Spacing counts only along the main axis, as children across it are not lined up one after
// another. Alignment is split the same way: a centred row in a tall group uses x for the row and y
// for each child.
AxisLayout LinearLayoutGroup::AxisOf(LayoutAxis axis) const {
    const Vec2 share = AlignmentShare(childAlignment);
    const bool horizontal = axis == LayoutAxis::Horizontal;
    return {.paddingStart = horizontal ? padding.left : padding.top,
            .paddingEnd = horizontal ? padding.right : padding.bottom,
            .spacing = axis == mainAxis ? spacing : 0,
            .alignment = horizontal ? share.x : share.y,
            .controlSize = Controls(axis),
            .forceExpand = horizontal ? childForceExpandWidth : childForceExpandHeight};
}

std::vector<LayoutSizes> LinearLayoutGroup::ChildSizes(LayoutAxis axis) const {
    std::vector<LayoutSizes> sizes;
    for (const RectTransform* child : Layouts::LaidOutChildren(Object())) {
        // A child whose size the group does not control keeps its present size, so that size
        // stands in when nothing on the child asks for one. A controlled child with no layout
        // source or override asks for 0 instead.
        sizes.push_back(Layouts::SizesOf(child->Object(), axis, !Controls(axis)));
    }
    return sizes;
}

LayoutSizes LinearLayoutGroup::WidthSizes() const {
    const auto children = ChildSizes(LayoutAxis::Horizontal);
    const AxisLayout axis = AxisOf(LayoutAxis::Horizontal);
    // Along the main axis the children's sizes add up with the gaps; across it the largest child
    // decides. Two children 100 and 60 wide, without padding or spacing, prefer 160 in a row but
    // 100 in a column.
    return mainAxis == LayoutAxis::Horizontal ? LayoutMath::RowSizes(children, axis)
                                              : LayoutMath::AcrossSizes(children, axis);
}

LayoutSizes LinearLayoutGroup::HeightSizes() const {
    const auto children = ChildSizes(LayoutAxis::Vertical);
    const AxisLayout axis = AxisOf(LayoutAxis::Vertical);
    return mainAxis == LayoutAxis::Vertical ? LayoutMath::RowSizes(children, axis)
                                            : LayoutMath::AcrossSizes(children, axis);
}

void LinearLayoutGroup::PlaceChildren() {
    const auto children = Layouts::LaidOutChildren(Object());
    if (children.empty()) return;
    const Vec2 room = GetRect().Size();
    // Horizontal goes first because ChildSizes for the vertical axis may depend on widths, as with
    // a nested grid. Sizes are therefore measured inside the loop, after the widths have been set.
    for (const LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        const auto sizes = ChildSizes(axis);
        const AxisLayout layout = AxisOf(axis);
        const float length = axis == LayoutAxis::Horizontal ? room.x : room.y;
        if (axis == mainAxis) {
            const auto spans = LayoutMath::PlaceInRow(sizes, length, layout);
            // `sizes` and `spans` follow the order of `children`, since ChildSizes walks the same
            // LaidOutChildren list; the shared index relies on that.
            for (std::size_t i = 0; i < children.size(); ++i) {
                Layouts::PlaceChild(*children[i], axis, spans[i].start, spans[i].length, layout.controlSize);
            }
        } else {
            for (std::size_t i = 0; i < children.size(); ++i) {
                const LayoutSpan span = LayoutMath::PlaceAcross(sizes[i], length, layout);
                Layouts::PlaceChild(*children[i], axis, span.start, span.length, layout.controlSize);
            }
        }
    }
}

void GridLayoutGroup::Bind(Fields& fields) {
    PELMORA_BIND(fields, padding, cellSize, spacing, constraintCount, childAlignment);
}

GridLayout GridLayoutGroup::Grid() const {
    return {.cellSize = cellSize,
            .spacing = spacing,
            .paddingLeft = padding.left,
            .paddingRight = padding.right,
            .paddingTop = padding.top,
            .paddingBottom = padding.bottom,
            .fixedColumns = constraintCount,
            .alignment = AlignmentShare(childAlignment)};
}

LayoutSizes GridLayoutGroup::WidthSizes() const {
    const int count = int(Layouts::LaidOutChildren(Object()).size());
    // Without a fixed count the preferred width aims at a roughly square block: 5 children give a
    // square root of about 2.24, hence 3 columns. With cells of 100 and no spacing or padding that
    // is 300 wide.
    const int columns = constraintCount > 0 ? constraintCount : int(std::ceil(std::sqrt(float(count))));
    GridLayout grid = Grid();
    // An empty grid would otherwise pass 0, which GridColumns takes as a request to fit columns to
    // the width.
    grid.fixedColumns = std::max(columns, 1);
    const float preferred = LayoutMath::GridSize(std::max(count, 1), 0, grid).x;
    // The minimum is the width of a single column, even when constraintCount asks for more.
    grid.fixedColumns = 1;
    return {LayoutMath::GridSize(1, 0, grid).x, preferred, 0};
}

LayoutSizes GridLayoutGroup::HeightSizes() const {
    const int count = int(Layouts::LaidOutChildren(Object()).size());
    // The number of rows follows from the present width, so the width must be settled before this
    // is asked. Minimum and preferred are equal because a grid does not squeeze its cells.
    const float height = LayoutMath::GridSize(count, GetRect().Size().x, Grid()).y;
    return {height, height, 0};
}

void GridLayoutGroup::PlaceChildren() {
    const auto children = Layouts::LaidOutChildren(Object());
    const auto cells = LayoutMath::PlaceInGrid(int(children.size()), GetRect().Size(), Grid());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Cells always impose their size, whatever size the child had. The vertical offset counts
        // downwards, as PlaceChild expects.
        Layouts::PlaceChild(*children[i], LayoutAxis::Horizontal, cells[i].x, cellSize.x, true);
        Layouts::PlaceChild(*children[i], LayoutAxis::Vertical, cells[i].y, cellSize.y, true);
    }
}

void ContentSizeFitter::Bind(Fields& fields) {
    PELMORA_BIND(fields, horizontalFit, verticalFit);
}

void ContentSizeFitter::Fit() {
    RectTransform& rect = GetRect();
    // An unconstrained axis returns the current length unchanged, so the comparisons below skip
    // the setter. The object's own size is not used as a fallback: a fitted axis with no source or
    // override becomes 0.
    const auto fitted = [this](LayoutAxis axis, FitMode mode, float current) {
        if (mode == FitMode::Unconstrained) return current;
        const LayoutSizes sizes = Layouts::SizesOf(Object(), axis, false);
        // The preferred length is raised to the minimum, since a LayoutElement can set the two
        // independently: minimum 80 and preferred 50 give 80.
        return mode == FitMode::MinSize ? sizes.min : std::max(sizes.min, sizes.preferred);
    };
    const Vec2 size = rect.Size();
    const float width = fitted(LayoutAxis::Horizontal, horizontalFit, size.x);
    if (width != size.x) rect.SetWidth(width);
    // The height is asked for only after the new width is in place, because sources answer for the
    // current width. A grid narrowed from three columns to two needs more rows.
    const float height = fitted(LayoutAxis::Vertical, verticalFit, rect.Size().y);
    if (height != rect.Size().y) rect.SetHeight(height);
}

}  // namespace Pelmora
