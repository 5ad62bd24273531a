/*
 * Turns a pointer click into onClick if interactable at that moment.
 */
#include "engine/ui/Button.h"

namespace Pelmora {

void Button::OnPointerClick(PointerEvent& /*event*/) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace Pelmora
