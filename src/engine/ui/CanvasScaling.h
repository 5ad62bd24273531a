#pragma once

#include "engine/core/Math.h"

namespace Pelmora {

// How a root canvas covers the screen. Canvas units are the layout's own; the canvas is `size` units large, drawn at
// `scale` pixels a unit with its lower left at `origin` pixels.
struct CanvasFrame {
    float scale = 1;
    Vec2 size{0};
    Vec2 origin{0};
};

struct CanvasScaling {
    // The size the layouts were made for, in canvas units.
    Vec2 referenceResolution{1440, 2560};

    // The widest shape (width over height) that the interface takes: a wider screen shows the interface in its middle.
    float widestAspect = 3.0f / 4.0f;

    // The reference fits whole into the screen: a taller screen adds height, a wider one adds width up to the
    // widest shape.
    CanvasFrame Fit(Vec2 screen) const;
};

}  // namespace Pelmora
