/*
 * Fits a text field's frame to its text and switches the frame between its selected and idle
 * looks. Each change or end of editing starts a routine that waits for the end of the frame and
 * then measures either the placeholder or the typed text. The new width is set at once or tweened.
 */
#include "ui/toolkit/UIInputFieldBackground.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/UIButtonTab.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr std::size_t placeholderBelow = 2;  // typed characters below which the placeholder sets the width

// Takes a Ref rather than a plain reference, since the frame may be destroyed during the wait.
Routine FitLater(Ref<UIInputFieldBackground> frame) {
    co_await Wait::EndOfFrame();
    if (frame) frame->SetButtonWidth();
}

// Characters, not bytes.
std::size_t Length(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a two-byte é counts as
    // one.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void UIInputFieldBackground::Bind(Fields& fields) {
    PELMORA_BIND(fields, rtContainerToResize, imageBorder, inputField, textPlaceholder, textInput, minimalWidth,
                 additionalWidth, tweenDuration, useFill, useTween);
    PELMORA_BIND_OPTIONAL(fields, buttonInputActivation, imageFill);
}

void UIInputFieldBackground::OnEnable() {
    if (buttonInputActivation) {
        Listen(buttonInputActivation->onClick, [this] {
            if (inputField) inputField->ActivateInputField();
        });
    }
    if (inputField) {
        Listen(inputField->onValueChanged, [this](const std::string& text) { Setup(text); });
        Listen(inputField->onEndEdit, [this](const std::string& text) { Setup(text); });
    }
    if (imageFill) imageFill->SetObjectActive(useFill);
}

// The argument is unused: SetButtonWidth reads the field itself once the wait is over, so several
// calls in one frame all fit the same final text.
void UIInputFieldBackground::Setup(const std::string&) {
    StartRoutine(FitLater(this));
}

void UIInputFieldBackground::SetButtonWidth() {
    if (!rtContainerToResize || !inputField) return;
    const Text* measured = Length(inputField->GetText()) < placeholderBelow ? textPlaceholder.Get() : textInput.Get();
    const float textWidth = measured ? measured->PreferredSize().x : 0;
    // With the default widths, a text 120 wide gives 170 and is held at 200, while one 180 wide
    // gives 230. The height is kept.
    const Vec2 size(std::max(minimalWidth, textWidth + additionalWidth), rtContainerToResize->Size().y);
    RectTransform& container = *rtContainerToResize;
    if (useTween) {
        // An earlier resize may still be running and would pull the width towards its own target.
        Tweens::KillTweensOf(container);
        Tweens::Size(container, size, tweenDuration).SetEase(Ease::InOutSine);
    } else {
        container.SetSize(size);
    }
}

void UIInputFieldBackground::Activate(bool tween) {
    ApplySelectionLook(imageBorder.Get(), imageFill.Get(), textInput.Get(), useFill, isFillPrepared, true, tween);
}

void UIInputFieldBackground::Deactivate(bool tween) {
    ApplySelectionLook(imageBorder.Get(), imageFill.Get(), textInput.Get(), useFill, isFillPrepared, false, tween);
}

}  // namespace Pelmora::TamblinUi
