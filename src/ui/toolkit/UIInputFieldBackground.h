#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

// The frame of a text field, which widens with what is typed (or with its placeholder, while almost nothing is) and
// takes the tab's selected and idle looks.
class UIInputFieldBackground : public Component {
public:
    Ref<Button> buttonInputActivation;
    Ref<RectTransform> rtContainerToResize;
    Ref<Image> imageBorder;
    Ref<Image> imageFill;
    Ref<InputField> inputField;
    Ref<Text> textPlaceholder;
    Ref<Text> textInput;
    float minimalWidth = 200;    // canvas units
    float additionalWidth = 50;  // beside the text
    float tweenDuration = 0.1f;  // seconds
    bool useFill = false;
    bool useTween = true;
    bool isFillPrepared = false;

    void Bind(Fields& fields) override;

    // Fits the frame to `text` once the texts have been laid out, at the end of the frame.
    void Setup(const std::string& text);
    void SetButtonWidth();
    void Activate(bool useTween);
    void Deactivate(bool useTween);

protected:
    void OnEnable() override;
};

}  // namespace Pelmora::TamblinUi
