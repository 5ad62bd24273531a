#pragma once

namespace Pelmora {
class RectTransform;
}

// Anchor and pivot presets of an interface rectangle.
namespace Pelmora::TamblinUi {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    BottomStretch,  // leaves the anchors as they are
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

namespace RectAnchorExtensions {

// Places the rectangle at (offsetX, offsetY) from its anchors, then sets them.
void SetAnchor(RectTransform& source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
void SetPivot(RectTransform& source, PivotPresets preset);
// The same pivot, moving the position so that the rectangle stays where it was.
void SetPivotWithoutPosChange(RectTransform& source, PivotPresets preset);

}  // namespace RectAnchorExtensions
}  // namespace Pelmora::TamblinUi
