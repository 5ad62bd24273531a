#pragma once

#include "engine/core/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollMotion.h"

namespace Pelmora {

// A view onto a content larger than itself, which the finger drags and the mouse wheel turns. Released, the content
// glides on and slows down, and springs back when pulled past its ends (or stops there, when clamped). The viewport,
// its own rectangle unless given, should carry a Mask so that the content is clipped to it.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMotion::Settings motion;

    // Canvas units that one notch of the wheel moves the content.
    float scrollSensitivity = 120;

    // Raised with the normalized position whenever the content moves.
    Event<Vec2> onValueChanged;

    void Bind(Fields& fields) override;

    // 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    // Moves the content the least that shows all of `item`, or its start when it is larger than the view, within the
    // content's ends.
    void BringIntoView(const RectTransform& item);

    // In canvas units a second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return dragging; }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };

    RectTransform& View() const;

    // Both in the viewport's own space, with the content as it stands.
    Bounds Measure() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

    // What the content would need to move by, were it at `position`, to lie within the view.
    Vec2 OffsetAt(Vec2 position) const;
    void MoveContent(Vec2 position);

    Vec2 velocity{0};
    Vec2 dragStartPointer{0};
    Vec2 dragStartContent{0};
    Vec2 lastPosition{0};
    Vec2 reportedPosition{-1};
    bool dragging = false;
};

}  // namespace Pelmora
