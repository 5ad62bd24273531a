/*
 * Computes the scale, size and origin of a root canvas from the screen's size in pixels.
 */
#include "engine/ui/CanvasScaling.h"

namespace Pelmora {

CanvasFrame CanvasScaling::Fit(Vec2 screen) const {
    CanvasFrame frame;
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return frame;
    frame.scale = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    const Vec2 covered = screen / frame.scale;
    // A 1920 by 1080 screen gives scale 0.421875 and covers about 4551 by 2560 units; the width is
    // cut to 2560 * 0.75 = 1920, which is 810 pixels, so the origin lies at x = 555.
    frame.size = {std::min(covered.x, std::max(referenceResolution.x, covered.y * widestAspect)), covered.y};
    frame.origin = {(screen.x - frame.size.x * frame.scale) * 0.5f, 0};
    return frame;
}

}  // namespace Pelmora
