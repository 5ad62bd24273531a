#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Pelmora {

class SceneObject;

// What the event system knows about the finger while it delivers one event. Screen points are pixels from the lower
// left; `delta` is the movement since the last frame.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};  // wheel notches, y positive away from the player

    // The object under the finger, and those that took the press and the drag.
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;

    bool dragging = false;
    bool eligibleForClick = false;

    // A handler of InitializePotentialDrag may clear it, so that dragging starts with the first movement.
    bool useDragThreshold = true;
};

// Components receive pointer events by implementing these. The event goes to the nearest object, from the one under the
// finger upwards, that has a handler of its kind, and there to every such handler.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

// Released over the object that took the press, without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

// At the press, on the object that would take a drag.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

}  // namespace Pelmora
