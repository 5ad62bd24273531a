/*
 * Passes values to an engine slider and fades a timed bar in and out. A set on a progress bar
 * first checks the maximum, then goes on to the plain bar, which stores the value and moves the
 * slider. The timed bar wraps a progress bar: showing resets it to 0 before the fade in, and
 * hiding switches the objects off after the fade out.
 */
#include "ui/toolkit/UIFillBar.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr float fadeSeconds = 0.25f;

Tween Fade(CanvasGroup& group, float to) {
    return Tweens::To(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, fadeSeconds);
}

}  // namespace

void UIFillBar::Bind(Fields& fields) {
    PELMORA_BIND(fields, slider);
    PELMORA_BIND_OPTIONAL(fields, displayText);
}

void UIFillBar::OnFirstFrame() {
    SetCurrentValue(0);
}

void UIFillBar::SetCurrentValue(float value) {
    currentValue = value;
    if (slider) slider->SetValue(value);
}

void UIProgressBar::SetCurrentValue(float value) {
    // Strictly above: with a maximum of 100, a set to 100 raises nothing and 101 does. Listeners
    // run before the store, so CurrentValue() still gives them the previous value.
    if (slider && value > slider->maxValue) onProgressComplete.Raise();
    UIFillBar::SetCurrentValue(value);
}

void UITimeProgressBar::Bind(Fields& fields) {
    PELMORA_BIND(fields, canvasGroupProgressBarTimer, progressBarTimer);
}

void UITimeProgressBar::ShowTime() {
    SetObjectActive(true);
    if (progressBarTimer) {
        progressBarTimer->SetCurrentValue(0);
        progressBarTimer->SetObjectActive(true);
    }
    isProgressStarted = true;
    if (canvasGroupProgressBarTimer) Fade(*canvasGroupProgressBarTimer, 1);
}

void UITimeProgressBar::HideTime() {
    if (!canvasGroupProgressBarTimer) {
        HideTimeComplete();
        return;
    }
    // The objects must stay active until the fade ends. The link ties the tween to this component,
    // which the callback uses.
    Fade(*canvasGroupProgressBarTimer, 0).SetLink(*this).OnComplete([this] { HideTimeComplete(); });
}

void UITimeProgressBar::HideTimeComplete() {
    isProgressStarted = false;
    if (progressBarTimer) progressBarTimer->SetObjectActive(false);
    SetObjectActive(false);
}

}  // namespace Pelmora::TamblinUi
