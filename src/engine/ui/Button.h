#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Pelmora {

// Raises `onClick` when a press is released over it without having become a drag, while it is interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEvent& event) override;
};

// Raises its events for whichever of its pointer events happen, for code that adds to a control's own behaviour.
class EventTrigger : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Event<PointerEvent&> pointerDown;
    Event<PointerEvent&> pointerUp;

    void OnPointerDown(PointerEvent& event) override { pointerDown.Raise(event); }
    void OnPointerUp(PointerEvent& event) override { pointerUp.Raise(event); }
};

}  // namespace Pelmora
