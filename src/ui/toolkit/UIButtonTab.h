#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Image;
class RectTransform;
class Text;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

// The look of a tab: as wide as its text needs, orange when selected (a filled tab turns white on orange), white
// when not. The selected and idle looks are shared with the input field's frame.
class UIButtonTab : public Component {
public:
    Ref<RectTransform> rtButton;
    Ref<Image> imageBorder;
    Ref<Image> imageFill;
    Ref<Text> textTab;
    float minimalWidth = 200;    // canvas units
    float additionalWidth = 50;  // beside the text
    bool useFill = false;
    bool isFillPrepared = false;

    void Bind(Fields& fields) override;

    void Setup();
    void Activate(bool useTween);
    void Deactivate(bool useTween);
    void SetButtonWidth();

protected:
    void OnEnable() override;
};

// The selected or idle look of a frame with a border, an optional fill and a text, each change a 0.25 s tween or
// immediate.
void ApplySelectionLook(Image* border, Image* fill, Text* text, bool useFill, bool& isFillPrepared, bool selected,
                        bool useTween);

}  // namespace Pelmora::TamblinUi
