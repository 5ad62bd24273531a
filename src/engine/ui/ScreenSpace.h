#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Pelmora {

class RectTransform;
class SceneObject;

// The world space of an interface is the screen's pixels, from the lower left; these carry points between it and
// a rectangle's own space.
namespace ScreenSpace {

Vec2 ToLocal(const RectTransform& rect, Vec2 screenPoint);
Vec2 ToScreen(const RectTransform& rect, Vec2 localPoint);

// The screen area that the rectangle's corners span.
Rect Bounds(const RectTransform& rect);

bool Contains(const RectTransform& rect, Vec2 screenPoint);

}  // namespace ScreenSpace

}  // namespace Pelmora
