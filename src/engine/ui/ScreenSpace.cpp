/*
 * Carries points between screen pixels and a rectangle's local space, adding or dropping the z
 * that the transforms work with.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/scene/RectTransform.h"

namespace Pelmora::ScreenSpace {

// A screen point has no depth, so it borrows the rectangle's world z.
Vec2 ToLocal(const RectTransform& rect, Vec2 screenPoint) {
    return Vec2(rect.ToLocal(Vec3(screenPoint, rect.Position().z)));
}

Vec2 ToScreen(const RectTransform& rect, Vec2 localPoint) {
    return Vec2(rect.ToWorld(Vec3(localPoint, 0)));
}

Rect Bounds(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    // Starting from a corner rather than zero keeps the screen's origin out of the box.
    Rect bounds{Vec2(corners[0]), Vec2(corners[0])};
    for (const Vec3& corner : corners) {
        bounds.min = glm::min(bounds.min, Vec2(corner));
        bounds.max = glm::max(bounds.max, Vec2(corner));
    }
    return bounds;
}

bool Contains(const RectTransform& rect, Vec2 screenPoint) {
    return rect.LocalRect().Contains(ToLocal(rect, screenPoint));
}

}  // namespace Pelmora::ScreenSpace
