#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEditing.h"

namespace Pelmora {

class Image;

// One line of text that the player types. A tap gives it the focus, and with it a keyboard and a blinking caret; a
// tap elsewhere, Return or Escape ends the editing. The placeholder shows while it is empty. The text component shows
// what was typed as it stands, never as markup.
class InputField : public Selectable, public PointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Color caretColor = Colors::white;
    float caretWidth = 6;         // canvas units
    float caretBlinkRate = 1.7f;  // blinks a second

    // Raised with the text whenever typing changes it, and when the editing ends.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void Bind(Fields& fields) override;

    const std::string& GetText() const { return editing.Text(); }
    void SetText(std::string_view value, bool notify = true);

    // Characters, not bytes; 0 for no limit.
    int CharacterLimit() const { return editing.characterLimit; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void Type();
    void ShowText();
    void MakeCaret();

    TextEditing editing;
    Ref<Image> caret;
    bool focused = false;
    double focusTime = 0;
};

}  // namespace Pelmora
