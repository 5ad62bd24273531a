/*
 * Turns one pointer state per frame into press, drag, release, click and scroll events for
 * interface objects. Process finds the topmost graphic under the finger and updates one event that
 * lives across frames; Press fills in its targets, and Move and Release work from those. So a drag
 * keeps going to its object even when the finger leaves it.
 */
#include "engine/ui/PointerDispatch.h"

#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "engine/ui/EventDelivery.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycast.h"

namespace Pelmora {

using namespace EventDelivery;

void PointerDispatch::Process(const std::vector<UiDrawItem>& drawList) {
    const PointerState finger = Input::RawPointer();
    Graphic* top = RaycastTop(drawList, finger.position);
    SceneObject* hit = top ? &top->Object() : nullptr;
    // The delta needs the previous position, so it is taken before that is overwritten. On the
    // frame of a press `held` is still false, which keeps a jump to a new touch from counting as
    // movement.
    event.delta = held ? finger.position - event.position : Vec2(0);
    event.position = finger.position;
    event.hovered = hit;

    // Press comes before release, so a tap that begins and ends within one frame still gets both.
    if (finger.pressed) Press(hit);
    if (held) Move();
    if (finger.released && held) Release(hit);
    if (finger.wheel != 0) Scroll(hit, finger.wheel);
}

void PointerDispatch::Press(SceneObject* hit) {
    event = PointerEvent{.position = event.position, .pressPosition = event.position, .hovered = hit};
    event.eligibleForClick = true;
    held = true;

    SceneObject* pressed = FindHandler<PointerDownHandler>(hit);
    if (pressed)
        Send(pressed, &PointerDownHandler::OnPointerDown, event);
    else
        pressed = FindHandler<PointerClickHandler>(hit);
    event.pressed = pressed;

    SceneObject* dragged = FindHandler<DragHandler>(hit);
    event.dragged = dragged;
    Send(dragged, &InitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void PointerDispatch::Move() {
    SceneObject* dragged = event.dragged.Get();
    if (!dragged || event.delta == Vec2(0)) return;
    if (!event.dragging) {
        const Vec2 screen = Display::Size();
        // The threshold is a share of the shorter screen side, and it is measured from the press
        // point, so slow movement adds up. Without it, the first movement starts the drag.
        const float threshold = event.useDragThreshold ? std::min(screen.x, screen.y) * dragThresholdShare : 0;
        if (Length(event.position - event.pressPosition) < threshold) return;
        event.dragging = true;
        event.eligibleForClick = false;
        Send(dragged, &BeginDragHandler::OnBeginDrag, event);
    }
    // Once a drag runs, a different pressed object is let go at once: it gets its pointer-up here
    // and no click, and Release finds it cleared.
    if (SceneObject* pressed = event.pressed.Get(); pressed && pressed != dragged) {
        Send(pressed, &PointerUpHandler::OnPointerUp, event);
        event.eligibleForClick = false;
        event.pressed = nullptr;
    }
    // Fetched again instead of reusing `dragged`, because handlers have run in between.
    Send(event.dragged.Get(), &DragHandler::OnDrag, event);
}

void PointerDispatch::Release(SceneObject* hit) {
    held = false;
    SceneObject* pressed = event.pressed.Get();
    Send(pressed, &PointerUpHandler::OnPointerUp, event);
    // A click needs the finger to end over something whose click handler is the pressed object,
    // and no drag to have begun.
    if (pressed && event.eligibleForClick && FindHandler<PointerClickHandler>(hit) == pressed) {
        Send(pressed, &PointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) Send(event.dragged.Get(), &EndDragHandler::OnEndDrag, event);
    event.pressed = nullptr;
    event.dragged = nullptr;
    event.dragging = false;
    event.eligibleForClick = false;
}

void PointerDispatch::Scroll(SceneObject* hit, float notches) {
    event.scrollDelta = {0, notches};
    Send(FindHandler<ScrollHandler>(hit), &ScrollHandler::OnScroll, event);
    // The event outlives this call, so the scroll amount is cleared to keep it out of later
    // events.
    event.scrollDelta = Vec2(0);
}

}  // namespace Pelmora
