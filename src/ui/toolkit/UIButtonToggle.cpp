/*
 * Moves a switch's thumb between its on and off looks, by scale in Center mode and by local x and
 * colour in Slide mode. Toggle, Activate and Deactivate all end in Show, which stops running
 * tweens and then sets or animates the new state.
 */
#include "ui/toolkit/UIButtonToggle.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/settings/ProjectConstants.h"
#include "ui/toolkit/ColorTweens.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr float popInSeconds = 0.25f;
constexpr float popOutSeconds = 0.15f;
constexpr float slideSeconds = 0.2f;

}  // namespace

UIButtonToggle::UIButtonToggle()
    : colorToggleSlideOn(ProjectConstants::colorToggleSlideOn),
      colorToggleSlideOff(ProjectConstants::colorToggleSlideOff) {}

void UIButtonToggle::Bind(Fields& fields) {
    PELMORA_BIND(fields, imageThumb, currentAnimationType, slideInitialHorizPos);
    PELMORA_BIND_OPTIONAL(fields, imageBg, toggle);
}

void UIButtonToggle::OnCreate() {
    // The thumb starts at scale 0, so the first pop-in grows from nothing.
    if (currentAnimationType == AnimationType::Center && imageThumb) imageThumb->GetTransform().SetLocalScale(0);
}

void UIButtonToggle::Toggle() {
    // Without a linked switch this shows the off state.
    Show(toggle && toggle->IsOn(), false);
}

void UIButtonToggle::Activate(bool ignoreTween) {
    Show(true, ignoreTween);
}

void UIButtonToggle::Deactivate(bool ignoreTween) {
    Show(false, ignoreTween);
}

void UIButtonToggle::Show(bool on, bool ignoreTween) {
    if (!imageThumb) return;
    Image& thumb = *imageThumb;
    Transform& place = thumb.GetTransform();
    // Scale and position tweens run on the transform, the colour tween on the image, so both need
    // stopping before a quick second change starts new ones.
    Tweens::KillTweensOf(place);
    Tweens::KillTweensOf(thumb);
    if (currentAnimationType == AnimationType::Center) {
        const float scale = on ? 1.0f : 0.0f;
        if (ignoreTween) {
            place.SetLocalScale(scale);
        } else {
            Tweens::Scale(place, scale, on ? popInSeconds : popOutSeconds).SetEase(on ? Ease::OutBack : Ease::OutQuart);
        }
        return;
    }
    // Only the size of slideInitialHorizPos counts: 40 and -40 both give x = 40 for on and -40 for
    // off.
    const float x = (on ? 1 : -1) * std::abs(slideInitialHorizPos);
    const Color color = on ? colorToggleSlideOn : colorToggleSlideOff;
    if (ignoreTween) {
        place.SetLocalX(x);
        thumb.color = color;
    } else {
        Tweens::MoveLocalX(place, x, slideSeconds).SetEase(Ease::OutQuart);
        ColorTweens::GraphicColor(thumb, color, slideSeconds).SetEase(Ease::OutQuart);
    }
}

}  // namespace Pelmora::TamblinUi
