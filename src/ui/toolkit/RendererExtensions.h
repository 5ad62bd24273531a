#pragma once

#include "engine/scene/Layer.h"

namespace Pelmora {
class Camera;
class RectTransform;
class Transform;
}  // namespace Pelmora

// Whether interface rectangles show: inside another rectangle (a list's viewport) or on the screen of a camera.
namespace Pelmora::TamblinUi::RendererExtensions {

// How many of the rectangle's four world corners lie inside `target`, both on an overlay canvas, whose world space is
// the screen's pixels.
int CountCornersVisibleIn(const RectTransform& rectangle, const RectTransform& target);
// How many of its corners `camera` projects onto the screen.
int CountCornersVisibleFrom(const RectTransform& rectangle, const Camera& camera);

inline bool IsVisibleIn(const RectTransform& rectangle, const RectTransform& target) {
    return CountCornersVisibleIn(rectangle, target) > 0;
}
inline bool IsVisibleFrom(const RectTransform& rectangle, const Camera& camera) {
    return CountCornersVisibleFrom(rectangle, camera) > 0;
}
inline bool IsFullyVisibleFrom(const RectTransform& rectangle, const Camera& camera) {
    return CountCornersVisibleFrom(rectangle, camera) == 4;
}

// Puts the object and everything below it on one rendering layer.
void SetLayer(Layer newLayer, Transform& trans);

}  // namespace Pelmora::TamblinUi::RendererExtensions
