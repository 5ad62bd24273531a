#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Pelmora {
class Graphic;
class ScrollRect;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

class UIButton;

// For a button inside a scroll view: the drags go on to the view, and once the finger has moved the press along the
// scrolling axis, the button lets go without a click and the touch belongs to the view.
class UIButtonScroll : public Component,
                       public InitializePotentialDragHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
public:
    Ref<ScrollRect> scrollRect;
    Ref<UIButton> buttonScale;   // the button it releases
    Ref<Graphic> touchArea;      // an invisible graphic that takes the touches
    float dragThreshold = 0.1f;  // screen pixels along the scrolling axis
    bool isActiveRaycast = true;

    void Bind(Fields& fields) override;

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    // Releases the button as a lifted finger would, and lets the touch area stop taking touches.
    void ResetButtonAction(PointerEvent& event);

protected:
    void OnDisable() override;

private:
    void SetTouchReception(bool on);
};

}  // namespace Pelmora::TamblinUi
