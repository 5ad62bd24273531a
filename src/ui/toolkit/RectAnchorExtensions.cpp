/*
 * Turns named presets into anchor and pivot numbers and applies them to a rectangle. Values are
 * fractions, with x growing to the right and y upwards, so (0, 1) is the top left corner. Anchors
 * come from a table that may have no entry, while pivots are computed from the order of the enum.
 */
#include "ui/toolkit/RectAnchorExtensions.h"

#include <optional>
#include <utility>

#include "engine/scene/RectTransform.h"

namespace Pelmora::TamblinUi::RectAnchorExtensions {
namespace {

std::optional<std::pair<Vec2, Vec2>> AnchorsOf(AnchorPresets preset) {
    switch (preset) {
        case AnchorPresets::TopLeft: return {{{0, 1}, {0, 1}}};
        case AnchorPresets::TopCenter: return {{{0.5f, 1}, {0.5f, 1}}};
        case AnchorPresets::TopRight: return {{{1, 1}, {1, 1}}};
        case AnchorPresets::MiddleLeft: return {{{0, 0.5f}, {0, 0.5f}}};
        case AnchorPresets::MiddleCenter: return {{{0.5f, 0.5f}, {0.5f, 0.5f}}};
        case AnchorPresets::MiddleRight: return {{{1, 0.5f}, {1, 0.5f}}};
        case AnchorPresets::BottomLeft: return {{{0, 0}, {0, 0}}};
        case AnchorPresets::BottomCenter: return {{{0.5f, 0}, {0.5f, 0}}};
        case AnchorPresets::BottomRight: return {{{1, 0}, {1, 0}}};
        case AnchorPresets::BottomStretch: return std::nullopt;
        case AnchorPresets::VertStretchLeft: return {{{0, 0}, {0, 1}}};
        case AnchorPresets::VertStretchRight: return {{{1, 0}, {1, 1}}};
        case AnchorPresets::VertStretchCenter: return {{{0.5f, 0}, {0.5f, 1}}};
        case AnchorPresets::HorStretchTop: return {{{0, 1}, {1, 1}}};
        case AnchorPresets::HorStretchMiddle: return {{{0, 0.5f}, {1, 0.5f}}};
        case AnchorPresets::HorStretchBottom: return {{{0, 0}, {1, 0}}};
        case AnchorPresets::StretchAll: return {{{0, 0}, {1, 1}}};
    }
    return std::nullopt;
}

Vec2 PivotOf(PivotPresets preset) {
    // This relies on PivotPresets being declared row by row, three to a row: MiddleRight is 5,
    // which gives column 2, row 1 and the pivot (1, 0.5).
    const int column = int(preset) % 3;  // left, centre, right
    const int row = int(preset) / 3;     // top, middle, bottom
    return {0.5f * float(column), 1 - 0.5f * float(row)};
}

}  // namespace

void SetAnchor(RectTransform& source, AnchorPresets allign, int offsetX, int offsetY) {
    source.SetAnchoredPosition({float(offsetX), float(offsetY)});
    // BottomStretch has no anchors here, so it changes the position only.
    if (const auto anchors = AnchorsOf(allign)) source.SetAnchors(anchors->first, anchors->second);
}

void SetPivot(RectTransform& source, PivotPresets preset) {
    source.SetPivot(PivotOf(preset));
}

void SetPivotWithoutPosChange(RectTransform& source, PivotPresets preset) {
    const Vec2 pivot = PivotOf(preset);
    // The old pivot must be read before SetPivot replaces it, or the shift would be zero. From the
    // centre to TopLeft, a 200 by 100 rectangle gives (100, -50), so the position moves 100 left
    // and 50 up.
    const Vec2 shift = (source.Pivot() - pivot) * source.Size();
    source.SetPivot(pivot);
    source.SetLocalPosition(source.LocalPosition() - Vec3(shift, 0));
}

}  // namespace Pelmora::TamblinUi::RectAnchorExtensions
