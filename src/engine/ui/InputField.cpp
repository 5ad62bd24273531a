/*
 * Runs the editing of a text field from the click that focuses it to the end of the focus. While
 * `focused` is set, each frame passes typed characters and raw key presses to `editing`; after the
 * frame, ShowText copies the result to the text component and places the caret.
 * DeactivateInputField is the one place that clears `focused`, so each way of ending the editing
 * raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceSystem.h"

namespace Pelmora {

void InputField::Bind(Fields& fields) {
    Selectable::Bind(fields);
    PELMORA_BIND(fields, textComponent, caretColor, caretWidth, caretBlinkRate);
    PELMORA_BIND_OPTIONAL(fields, placeholder);
    // The limit is bound before the text, so it is in place when the text is set. Loading sets the
    // text directly and raises no event.
    fields.Bind("characterLimit", editing.characterLimit);
    if (const auto node = fields.Find("text")) editing.SetText(node->As<std::string>());
}

void InputField::SetText(std::string_view value, bool notify) {
    const std::string before = editing.Text();
    editing.SetText(value);
    if (notify && editing.Text() != before) onValueChanged.Raise(editing.Text());
}

void InputField::SetCharacterLimit(int limit) {
    editing.characterLimit = std::max(limit, 0);
    // The text is set again so that it passes through `editing` under the new limit. The copy
    // keeps the argument apart from the string that is being replaced. No change event is raised.
    editing.SetText(std::string(editing.Text()));
}

void InputField::ActivateInputField() {
    if (focused || !IsInteractable()) return;
    Runtime::Get<InterfaceSystem>().Focus(*this);
    focused = true;
    focusTime = Time::RealNow();
    editing.MoveEnd();
    // Text input goes on after the Focus call: if that call ends the editing of another field,
    // that field turns the input off.
    Input::SetTextInputActive(true);
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the calls below, so a listener or the interface system that calls back in
    // returns at once and onEndEdit is raised once.
    focused = false;
    Runtime::Get<InterfaceSystem>().Unfocus(*this);
    Input::SetTextInputActive(false);
    onEndEdit.Raise(editing.Text());
}

void InputField::OnPointerClick(PointerEvent& /*event*/) {
    ActivateInputField();
}

void InputField::MakeCaret() {
    // The caret stands in the text's own space and takes no touches.
    SceneObject& object = SceneObject::CreateRect("Caret", &textComponent->Object());
    object.layer = Object().layer;
    Image& image = object.Add<Image>();
    image.raycastTarget = false;
    image.SetEnabled(false);
    object.GetRect().SetAnchors(Vec2(0), Vec2(0));
    caret = image;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnFrame() {
    if (!focused) return;
    const PointerState finger = Input::RawPointer();
    if (finger.pressed) {
        const SceneObject* touched = Interface::ObjectAt(finger.position);
        // A press outside the field ends the editing before Type runs, so keys of that same frame
        // are not applied.
        if (!touched || !touched->IsWithin(Object())) return DeactivateInputField();
    }
    Type();
}

void InputField::Type() {
    // A copy, since the edits below change the text it is compared with. Several edits in one
    // frame raise a single change event.
    const std::string before = editing.Text();
    if (!Input::TypedText().empty()) editing.Insert(Input::TypedText());
    if (Input::WasPressedRaw(Key::Backspace)) editing.Backspace();
    if (Input::WasPressedRaw(Key::Delete)) editing.DeleteForward();
    if (Input::WasPressedRaw(Key::Left)) editing.MoveLeft();
    if (Input::WasPressedRaw(Key::Right)) editing.MoveRight();
    if (Input::WasPressedRaw(Key::Home)) editing.MoveHome();
    if (Input::WasPressedRaw(Key::End)) editing.MoveEnd();
    if (editing.Text() != before) {
        focusTime = Time::RealNow();  // the caret shows while typing
        onValueChanged.Raise(editing.Text());
    }
    // Checked last, so text typed in the same frame is applied and reported before the editing
    // ends.
    if (Input::WasPressedRaw(Key::Return) || Input::WasPressedRaw(Key::Escape)) DeactivateInputField();
}

void InputField::OnAfterFrame() {
    Selectable::OnAfterFrame();
    ShowText();
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(editing.Text().empty());
    if (!textComponent) return;
    // What the player typed shows exactly as typed, and is never read as markup.
    textComponent->settings.richText = false;
    if (textComponent->GetText() != editing.Text()) textComponent->SetText(editing.Text());
    // Made on first need, once there is a text component to hold it.
    if (!caret) MakeCaret();
    // The caret shows for the first half of each blink. At 1.7 blinks a second a cycle lasts about
    // 0.59 seconds, and resetting `focusTime` starts it again with the caret on.
    const bool blinkOn = std::fmod((Time::RealNow() - focusTime) * caretBlinkRate, 1.0) < 0.5;
    caret->SetEnabled(focused && blinkOn);
    if (!focused) return;
    caret->color = caretColor;
    const Rect box = textComponent->GetRect().LocalRect();
    const Vec2 point = textComponent->CaretPoint(editing.CaretCharacter());
    // The layout's font size is used when it has one, otherwise the size from the settings. A size
    // of 40 gives a caret 48 units high.
    const float size =
        textComponent->Layout().fontSize > 0 ? textComponent->Layout().fontSize : textComponent->settings.fontSize;
    constexpr float caretHeightEm = 1.2f;
    const float height = size * caretHeightEm;
    caret->GetRect().SetSizeDelta({caretWidth, height});
    // The caret is anchored to the text's lower left corner, so the corner is subtracted: with
    // `box.min` at (-200, -30), the point (-150, 0) becomes (50, 30).
    caret->GetRect().SetAnchoredPosition(point - box.min);
}

}  // namespace Pelmora
