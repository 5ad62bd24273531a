/*
 * Tracks whether a control is held and works out its tint anew each frame, so a change to a field
 * or a canvas group shows without a notice.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace Pelmora {

void Selectable::Bind(Fields& fields) {
    PELMORA_BIND(fields, interactable, normalColor, pressedColor, disabledColor);
    PELMORA_BIND_OPTIONAL(fields, targetGraphic);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::OnPointerDown(PointerEvent& /*event*/) {
    // A press that began while the control was off doesn't count, even if it is switched on before
    // the release.
    pressed = IsInteractable();
}

void Selectable::OnPointerUp(PointerEvent& /*event*/) {
    pressed = false;
}

void Selectable::OnDisable() {
    pressed = false;
    if (targetGraphic) targetGraphic->SetTint(Colors::white);
}

void Selectable::OnAfterFrame() {
    if (!targetGraphic) return;
    // Being off outranks being pressed.
    targetGraphic->SetTint(!IsInteractable() ? disabledColor : pressed ? pressedColor : normalColor);
}

}  // namespace Pelmora
