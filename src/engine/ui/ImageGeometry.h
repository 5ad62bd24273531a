#pragma once

#include "engine/ui/UiGeometry.h"

namespace Pelmora {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts: a horizontal fill from Left or Right, a vertical one from Bottom or Top, a radial one from
// the middle of that side.
enum class FillOrigin { Bottom, Right, Top, Left };

// The part of a texture that an image shows.
struct ImageSource {
    Rect uv{{0, 0}, {1, 1}};
    Vec2 pixelSize{0};  // 0 when there is no sprite
    Vec4 border{0};     // pixels kept unstretched by slicing: left, bottom, right, top
};

// How an image lays its source over its rectangle.
struct ImageLook {
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;  // source pixels to one canvas unit of a sliced border
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    float fillAmount = 1;
    bool fillClockwise = true;
};

namespace ImageGeometry {

// The rectangle that a simple or filled image covers: `rect`, or the largest part of it with the source's shape.
Rect Covered(const ImageLook& look, const ImageSource& source, const Rect& rect);

void Build(const ImageLook& look, const ImageSource& source, const Rect& rect, Color color, UiGeometry& out);

}  // namespace ImageGeometry

}  // namespace Pelmora
