/*
 * Keeps an on/off state and an optional graphic in step; a click goes through SetIsOn, which
 * updates the graphic before it raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace Pelmora {

void Toggle::Bind(Fields& fields) {
    Selectable::Bind(fields);
    PELMORA_BIND(fields, isOn);
    PELMORA_BIND_OPTIONAL(fields, graphic);
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    ShowGraphic();
    if (notify) onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    ShowGraphic();
}

void Toggle::OnAfterFrame() {
    Selectable::OnAfterFrame();
    // Brings back in step a graphic that was assigned or switched elsewhere.
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic && graphic->IsEnabled() != isOn) graphic->SetEnabled(isOn);
}

}  // namespace Pelmora
