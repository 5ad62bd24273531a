/*
 * Passes drag events on to the scroll view and, once a drag goes past the threshold on an axis the
 * view scrolls, releases the button and stops the touch area taking raycasts. OnBeginDrag arms
 * that check, ResetButtonAction disarms it for the rest of the drag, and OnEndDrag or OnDisable
 * makes the area touchable again.
 */
#include "ui/toolkit/UIButtonScroll.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "ui/toolkit/UIButton.h"

namespace Pelmora::TamblinUi {

void UIButtonScroll::Bind(Fields& fields) {
    PELMORA_BIND(fields, scrollRect, buttonScale, dragThreshold);
    PELMORA_BIND_OPTIONAL(fields, touchArea);
}

void UIButtonScroll::OnInitializePotentialDrag(PointerEvent& event) {
    if (scrollRect) scrollRect->OnInitializePotentialDrag(event);
}

void UIButtonScroll::OnBeginDrag(PointerEvent& event) {
    isActiveRaycast = true;
    if (scrollRect) scrollRect->OnBeginDrag(event);
}

void UIButtonScroll::OnDrag(PointerEvent& event) {
    if (!scrollRect) return;
    scrollRect->OnDrag(event);
    if (!isActiveRaycast) return;
    const Vec2 moved = event.pressPosition - event.position;
    // Each axis counts alone, measured from the press point: at 0.1 on a vertical-only view, a
    // move of (5, 0.05) does not pass.
    const bool past = (scrollRect->horizontal && std::abs(moved.x) > dragThreshold) ||
                      (scrollRect->vertical && std::abs(moved.y) > dragThreshold);
    if (past) ResetButtonAction(event);
}

void UIButtonScroll::OnEndDrag(PointerEvent& event) {
    if (scrollRect) scrollRect->OnEndDrag(event);
    SetTouchReception(true);
}

void UIButtonScroll::ResetButtonAction(PointerEvent&) {
    if (buttonScale) buttonScale->OnPointerUpDelegate();
    SetTouchReception(false);
    isActiveRaycast = false;
}

void UIButtonScroll::OnDisable() {
    SetTouchReception(true);
}

void UIButtonScroll::SetTouchReception(bool on) {
    if (touchArea) touchArea->raycastTarget = on;
}

}  // namespace Pelmora::TamblinUi
