/*
 * Turns a finger position into a value and the value into anchors for the fill and the handle.
 * Presses and drags go through FollowFinger to SetValue, which cleans the value, redraws it and
 * then tells listeners. The direction is applied both when reading the finger and when showing the
 * value, and the two must mirror each other.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScreenSpace.h"

namespace Pelmora {
namespace {

bool IsVertical(SliderDirection direction) {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::Bind(Fields& fields) {
    Selectable::Bind(fields);
    PELMORA_BIND(fields, direction, minValue, maxValue, wholeNumbers, value);
    PELMORA_BIND_OPTIONAL(fields, fillRect, handleRect);
}

float Slider::Clean(float raw) const {
    // The range may be given backwards, but std::clamp needs its lower bound first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(raw, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

float Slider::NormalizedValue() const {
    // An empty range has no share to compute, so it counts as 0.
    return minValue == maxValue ? 0 : InverseLerp(minValue, maxValue, value);
}

void Slider::SetValue(float newValue, bool notify) {
    const float cleaned = Clean(newValue);
    // Compared after cleaning: with whole numbers, a drag from 3.2 to 3.4 stays at 3 and raises
    // nothing.
    if (cleaned == value) return;
    value = cleaned;
    // The parts are moved before the event, so listeners find the slider already up to date.
    ShowValue();
    if (notify) onValueChanged.Raise(value);
}

void Slider::OnEnable() {
    // A bound value arrives unchecked and is brought into range here, without raising the event.
    value = Clean(value);
    ShowValue();
}

void Slider::ShowValue() {
    const int axis = IsVertical(direction) ? 1 : 0;
    const float share = NormalizedValue();
    // Anchors are shares of the parent. At 0.3 from right to left, the fill spans 0.7 to 1 and the
    // handle sits at 0.7.
    if (fillRect) {
        Vec2 min{0}, max{1};
        if (IsReversed(direction))
            min[axis] = 1 - share;
        else
            max[axis] = share;
        if (fillRect->AnchorMin() != min || fillRect->AnchorMax() != max) fillRect->SetAnchors(min, max);
    }
    if (handleRect) {
        Vec2 min{0}, max{1};
        min[axis] = max[axis] = IsReversed(direction) ? 1 - share : share;
        if (handleRect->AnchorMin() != min || handleRect->AnchorMax() != max) handleRect->SetAnchors(min, max);
    }
}

void Slider::FollowFinger(Vec2 screenPoint) {
    // The value runs along the area that the fill or the handle moves in.
    const RectTransform* area = &GetRect();
    // The fill's parent is preferred, then the handle's; with neither, the slider's own rectangle
    // serves.
    for (const Ref<RectTransform>& part : {fillRect, handleRect}) {
        if (part && part->Object().Parent() && part->Object().Parent()->FindRect()) {
            area = part->Object().Parent()->FindRect();
            break;
        }
    }
    const Rect rect = area->LocalRect();
    const Vec2 local = ScreenSpace::ToLocal(*area, screenPoint);
    const int axis = IsVertical(direction) ? 1 : 0;
    // In an area from -100 to 100, a finger at 50 gives 0.75, or 0.25 when reversed. An area
    // without length gives 0 instead of dividing by it.
    float share = rect.Size()[axis] > 0 ? Clamp01((local[axis] - rect.min[axis]) / rect.Size()[axis]) : 0;
    if (IsReversed(direction)) share = 1 - share;
    SetNormalizedValue(share);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowFinger(event.position);
}

void Slider::OnInitializePotentialDrag(PointerEvent& event) {
    // The press has already set the value, and waiting for the threshold would make the handle
    // stick and then jump.
    event.useDragThreshold = false;
}

void Slider::OnDrag(PointerEvent& event) {
    // Asked again on each movement, so a slider switched off during a drag keeps its value.
    if (IsInteractable()) FollowFinger(event.position);
}

}  // namespace Pelmora
