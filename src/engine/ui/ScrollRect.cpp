/*
 * Moves a content rectangle inside a view by drag, wheel, code or its own glide. Drags and the
 * wheel set the content's anchored position at once, while OnAfterFrame runs the glide, samples
 * the finger's speed during a drag and reports changes. Positions pass through MoveContent, which
 * leaves an axis that doesn't scroll alone, and limits come from OffsetAt, which measures the
 * content against the view.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScreenSpace.h"

namespace Pelmora {
namespace {

ScrollMotion::Span SpanOf(const Rect& rect, int axis) {
    return {rect.min[axis], rect.max[axis]};
}

}  // namespace

void ScrollRect::Bind(Fields& fields) {
    PELMORA_BIND(fields, content, horizontal, vertical, scrollSensitivity);
    PELMORA_BIND_OPTIONAL(fields, viewport);
    fields.Bind("movementType", motion.movement);
    fields.Bind("elasticity", motion.elasticity);
    fields.Bind("inertia", motion.inertia);
    fields.Bind("decelerationRate", motion.decelerationRate);
}

RectTransform& ScrollRect::View() const {
    return viewport ? *viewport : GetRect();
}

ScrollRect::Bounds ScrollRect::Measure() const {
    RectTransform& view = View();
    Bounds bounds{view.LocalRect(), {}};
    // Without a content the view stands in for it, so nothing counts as hidden and callers need no
    // check of their own.
    if (!content) return {bounds.view, bounds.view};
    const auto corners = content->WorldCorners();
    bounds.content.min = bounds.content.max = Vec2(view.ToLocal(corners[0]));
    // The corners are taken through world space into the view's, so scaling between the two
    // rectangles is included, and the box covers a turned content too.
    for (const Vec3& corner : corners) {
        const Vec2 local(view.ToLocal(corner));
        bounds.content.min = glm::min(bounds.content.min, local);
        bounds.content.max = glm::max(bounds.content.max, local);
    }
    return bounds;
}

Vec2 ScrollRect::OffsetAt(Vec2 position) const {
    if (!content) return Vec2(0);
    const Bounds bounds = Measure();
    // The content is measured where it stands, then its span is shifted by the distance to the
    // position asked about, so nothing has to be moved to try it.
    const Vec2 moved = position - content->AnchoredPosition();
    Vec2 offset{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis) || motion.movement == MovementType::Unrestricted) continue;
        const ScrollMotion::Span span{bounds.content.min[axis] + moved[axis], bounds.content.max[axis] + moved[axis]};
        offset[axis] = ScrollMotion::Offset(SpanOf(bounds.view, axis), span, content->Pivot()[axis]);
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 position) {
    if (!content) return;
    Vec2 current = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) current[axis] = position[axis];
    }
    // Compared first, so that a content at rest isn't set again every frame.
    if (current != content->AnchoredPosition()) content->SetAnchoredPosition(current);
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Bounds bounds = Measure();
    Vec2 result{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.content.Size()[axis] - bounds.view.Size()[axis];
        // With nothing to scroll there is no share to compute, and the division below would have
        // no valid divisor.
        if (hidden <= 0) {
            result[axis] = bounds.content.min[axis] > bounds.view.min[axis] ? 1 : 0;
            continue;
        }
        // For a view of 0 to 100 and a content of -150 to 250, 300 units are hidden and 150 of
        // them lie before the view, which gives 0.5.
        result[axis] = (bounds.view.min[axis] - bounds.content.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Bounds bounds = Measure();
    Vec2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.content.Size()[axis] - bounds.view.Size()[axis];
        // The reverse of NormalizedPosition: with 300 units hidden, 0.5 puts the content's lower
        // end at -150. The position isn't clamped here, so a share outside 0 to 1 places the
        // content past its end.
        const float wantedMin = bounds.view.min[axis] - position[axis] * std::max(hidden, 0.0f);
        anchored[axis] += wantedMin - bounds.content.min[axis];
    }
    MoveContent(anchored);
    // A glide left running would carry the content away from the place just set.
    velocity = Vec2(0);
}

void ScrollRect::BringIntoView(const RectTransform& item) {
    if (!content) return;
    const Rect view = View().LocalRect();
    Rect shown{Vec2(View().ToLocal(item.WorldCorners()[0])), Vec2(View().ToLocal(item.WorldCorners()[2]))};
    // Sorted, because a flipped item can have its opposite corners the other way round.
    shown = {glm::min(shown.min, shown.max), glm::max(shown.min, shown.max)};
    // In a view of 0 to 100, an item from -150 to -20 needs 150 to show its bottom but only 120 to
    // bring its top to the edge. The smaller move wins, leaving it at -30 to 100 with its start
    // visible.
    Vec2 move{0};
    for (int axis = 0; axis < 2; ++axis) {
        // The start of a list is its top when it runs downwards, its left when it runs across.
        if (axis == 1 && shown.max.y > view.max.y)
            move.y = view.max.y - shown.max.y;
        else if (axis == 1 && shown.min.y < view.min.y)
            move.y = std::min(view.min.y - shown.min.y, view.max.y - shown.max.y);
        if (axis == 0 && shown.min.x < view.min.x)
            move.x = view.min.x - shown.min.x;
        else if (axis == 0 && shown.max.x > view.max.x)
            move.x = std::max(view.max.x - shown.max.x, view.min.x - shown.min.x);
    }
    Vec2 position = content->AnchoredPosition() + move;
    // Elastic content is held to its ends here as well, or it would spring back after the jump.
    if (motion.movement != MovementType::Unrestricted) position += OffsetAt(position);
    MoveContent(position);
    velocity = Vec2(0);
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent& /*event*/) {
    // A press catches a gliding content, even if no drag follows.
    velocity = Vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content) return;
    dragging = true;
    // The pointer is kept in the view's space, which stays still while the content moves under the
    // finger.
    dragStartPointer = ScreenSpace::ToLocal(View(), event.position);
    dragStartContent = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging || !content) return;
    const Vec2 pointer = ScreenSpace::ToLocal(View(), event.position);
    // Worked out from where the drag began, not from the last frame, so resistance past an end
    // never adds up and the content returns to the same spot under the finger.
    Vec2 position = dragStartContent + (pointer - dragStartPointer);
    const Vec2 offset = OffsetAt(position);
    const Vec2 viewSize = View().LocalRect().Size();
    // This brings the content fully back to its end; the elastic case then lets part of the
    // overshoot out again. Pulled 100 too far in a view of 100, it shows about 35.
    position += offset;
    if (motion.movement == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= ScrollMotion::RubberBand(offset[axis], viewSize[axis]);
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEvent& /*event*/) {
    // The velocity gathered during the drag stays, for the glide to start from.
    dragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!content) return;
    // The wheel turned away from the player shows what lies above, or on the left of a view that only scrolls across.
    Vec2 delta = -event.scrollDelta * scrollSensitivity;
    // One notch away from the player at a sensitivity of 120 gives -120 on y, which becomes 120 on
    // x: the content moves right and shows what lies to its left.
    if (horizontal && !vertical) delta = {-delta.y, 0};
    Vec2 position = content->AnchoredPosition() + delta;
    if (motion.movement != MovementType::Unrestricted) position += OffsetAt(position);
    MoveContent(position);
    velocity = Vec2(0);
}

void ScrollRect::OnEnable() {
    // Both start at the present position, so enabling neither raises an event nor reads as a
    // sudden movement.
    if (content) lastPosition = reportedPosition = content->AnchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = Vec2(0);
}

void ScrollRect::OnAfterFrame() {
    if (!content) return;
    const float seconds = Time::RealDelta();
    const Vec2 position = content->AnchoredPosition();
    if (!dragging && seconds > 0) {
        const Bounds bounds = Measure();
        Vec2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            if (!Scrolls(axis)) {
                velocity[axis] = 0;
                continue;
            }
            // Glide updates this axis's velocity in place. Both axes use the bounds measured
            // before either has moved.
            next[axis] = ScrollMotion::Glide(SpanOf(bounds.view, axis), SpanOf(bounds.content, axis),
                                             content->Pivot()[axis], position[axis], velocity[axis], motion, seconds);
        }
        MoveContent(next);
    }
    if (dragging && motion.inertia && seconds > 0) {
        constexpr float followRate = 10;  // how quickly the release speed follows the finger, per second
        const Vec2 fingerSpeed = (position - lastPosition) / seconds;
        // At 60 frames a second, the velocity moves a sixth of the way to the finger's speed each
        // frame, which evens out jitter. A finger that rests before letting go brings it down
        // towards zero, so the content isn't flung.
        velocity = glm::mix(velocity, fingerSpeed, std::min(seconds * followRate, 1.0f));
    }
    // Read again, because the glide may have moved the content since the top of the method.
    lastPosition = content->AnchoredPosition();
    if (lastPosition != reportedPosition) {
        // Stored before the event, so a handler that moves the content again is noticed on the
        // next frame.
        reportedPosition = lastPosition;
        onValueChanged.Raise(NormalizedPosition());
    }
}

}  // namespace Pelmora
