#pragma once

#include "engine/core/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Pelmora {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value in a range, shown by a fill that grows and a handle that moves along the slider. Pressing or dragging an
// interactable slider sets the value under the finger.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    void Bind(Fields& fields) override;

    float Value() const { return value; }

    // Clamped to the range and, with wholeNumbers, rounded. Raises onValueChanged when the value changes and
    // `notify` is set.
    void SetValue(float newValue, bool notify = true);

    // The value as a share of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float share) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(share))); }

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void ShowValue();
    void FollowFinger(Vec2 screenPoint);
    float Clean(float raw) const;

    float value = 0;
};

}  // namespace Pelmora
