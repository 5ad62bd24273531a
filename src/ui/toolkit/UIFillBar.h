#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class CanvasGroup;
class Slider;
class Text;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

// A bar that shows a value on an engine slider; it starts empty.
class UIFillBar : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> displayText;

    void Bind(Fields& fields) override;

    float CurrentValue() const { return currentValue; }
    virtual void SetCurrentValue(float value);

protected:
    void OnFirstFrame() override;

    float currentValue = 0;
};

// A bar that tells when it is pushed past its end: the game screen's level and boost bars, the result screen's level
// bar, the car cards' parameter bars. It keeps the value it is given in its first frame.
class UIProgressBar : public UIFillBar {
public:
    // Raised by every set beyond the slider's maximum, before the slider clamps it.
    Event<> onProgressComplete;

    void SetCurrentValue(float value) override;

protected:
    void OnFirstFrame() override {}
};

// A progress bar that fades in and out with its canvas group.
class UITimeProgressBar : public Component {
public:
    Ref<CanvasGroup> canvasGroupProgressBarTimer;
    Ref<UIProgressBar> progressBarTimer;
    bool isProgressStarted = false;

    void Bind(Fields& fields) override;

    void ShowTime();
    void HideTime();
    void HideTimeComplete();
};

}  // namespace Pelmora::TamblinUi
