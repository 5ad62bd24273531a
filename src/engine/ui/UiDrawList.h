#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Pelmora {

class Canvas;
class Graphic;

// One graphic in the order of drawing, with what bears on it from above.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    float groupAlpha = 1;      // of the canvas groups above it
    std::optional<Rect> clip;  // the screen area its masks leave, if any
    float clipRadius = 0;      // the rounding of that area's corners, in pixels
    bool touchable = true;     // the canvas groups let touches reach it
    bool drawn = true;         // false for a mask's hidden graphic, which still takes touches
};

// Every active graphic of the enabled canvases, back to front: canvases by sorting order and then by the order in
// which they were enabled, and inside a canvas its objects depth first, parents before children.
std::vector<UiDrawItem> CollectUiDrawList(const std::vector<Canvas*>& canvases);

}  // namespace Pelmora
