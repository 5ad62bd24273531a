#pragma once

#include <vector>

#include "engine/ui/LayoutMath.h"

namespace Pelmora {

class Canvas;
class DataNode;
class RectTransform;
class SceneObject;

// A component that knows how large its object would like to be: text, and the layout groups.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual LayoutSizes WidthSizes() const = 0;

    // For the object's current width.
    virtual LayoutSizes HeightSizes() const = 0;
};

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Where an alignment stands in a room: x from 0 at the left to 1 at the right, y from 0 at the top to 1 at the bottom.
Vec2 AlignmentShare(Alignment alignment);

enum class LayoutAxis { Horizontal, Vertical };

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// One number for all four sides, or [left, right, top, bottom].
void Read(const DataNode& node, Padding& out);

// Layout groups place their children, and size fitters their own objects, whenever the interface refreshes: before
// the finger's events and again after the frame's own code, so what a frame changes shows in the same frame.
namespace Layouts {

// What the object asks for, from its layout sources and a LayoutElement; with `ownSize` its present size stands in
// for what nothing asks.
LayoutSizes SizesOf(const SceneObject& object, LayoutAxis axis, bool ownSize);

// The active children that a layout places.
std::vector<RectTransform*> LaidOutChildren(const SceneObject& object);

// Puts a child at `start` from the parent's left or top edge, and gives it `length` when `resize`.
void PlaceChild(RectTransform& child, LayoutAxis axis, float start, float length, bool resize);

// Lays out everything below `rect` at once, for code that measures the result in the same frame.
void Rebuild(RectTransform& rect);

void RefreshAll(const std::vector<Canvas*>& canvases);

}  // namespace Layouts

}  // namespace Pelmora
