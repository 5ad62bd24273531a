#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Image;
class Toggle;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

// The thumb of a switch: it pops up in the middle, or slides from side to side and turns yellow or red.
class UIButtonToggle : public Component {
public:
    enum class AnimationType { Center, Slide };

    Ref<Image> imageBg;
    Ref<Image> imageThumb;
    Ref<Pelmora::Toggle> toggle;  // the engine switch
    AnimationType currentAnimationType = AnimationType::Center;
    float slideInitialHorizPos = 40;  // local x of the thumb, either way, canvas units
    Color colorToggleSlideOn;
    Color colorToggleSlideOff;

    UIButtonToggle();
    void Bind(Fields& fields) override;

    // Follows the switch's own state, animated.
    void Toggle();
    void Activate(bool ignoreTween);
    void Deactivate(bool ignoreTween);

protected:
    void OnCreate() override;

private:
    void Show(bool on, bool ignoreTween);
};

}  // namespace Pelmora::TamblinUi
