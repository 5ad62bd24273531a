/*
 * Counts the corners of a rectangle that fall within an area, a number the visibility tests in the
 * header compare with zero or four, and moves whole object trees to another layer.
 */
#include "ui/toolkit/RendererExtensions.h"

#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora::TamblinUi::RendererExtensions {

int CountCornersVisibleIn(const RectTransform& rectangle, const RectTransform& target) {
    // This area is in the target's own space, so each corner has to pass through ToLocal before
    // the test.
    const Rect area = target.LocalRect();
    int visible = 0;
    for (const Vec3& corner : rectangle.WorldCorners()) {
        // As a screen point: its depth plays no part.
        const Vec3 onScreen(corner.x, corner.y, target.Position().z);
        if (area.Contains(Vec2(target.ToLocal(onScreen)))) ++visible;
    }
    return visible;
}

int CountCornersVisibleFrom(const RectTransform& rectangle, const Camera& camera) {
    const Rect screen{Vec2(0), Display::Size()};
    int visible = 0;
    for (const Vec3& corner : rectangle.WorldCorners()) {
        if (screen.Contains(Vec2(camera.WorldToScreenPoint(corner)))) ++visible;
    }
    return visible;
}

void SetLayer(Layer newLayer, Transform& trans) {
    trans.Object().layer = newLayer;
    // The recursion overwrites whatever layer a child had and ends at objects without children.
    for (const auto& child : trans.Object().Children()) SetLayer(newLayer, child->GetTransform());
}

}  // namespace Pelmora::TamblinUi::RendererExtensions
