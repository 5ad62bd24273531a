#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace Pelmora {

// A control that the finger can work: it can be switched off, and tints its target graphic while it is pressed or
// off. The tints are white, so no tint, unless a layout gives them.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Colors::white;
    Color pressedColor = Colors::white;
    Color disabledColor = Colors::white;

    void Bind(Fields& fields) override;

    // Interactable, and no canvas group above it says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    bool pressed = false;
};

}  // namespace Pelmora
