/*
 * Covers the screen by growing a filled disc and uncovers it by thinning the disc's border, 0.5 s
 * each way. Rest sets the state that TweenIn starts from, so it runs at creation and again after
 * every opening.
 */
#include "ui/game/overlays/UIOverlayTransition.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/settings/ProjectConstants.h"

namespace Pelmora {

void UIOverlayTransition::Bind(Fields& fields) {
    PELMORA_BIND(fields, pImageTransition);
}

void UIOverlayTransition::Rest() {
    Image& disc = *pImageTransition;
    disc.SetObjectActive(false);
    disc.GetRect().SetSizeDelta({0, 0});
    disc.color = ProjectConstants::colorGreen;
    disc.borderColor = ProjectConstants::colorGreen;
    // Half of 5000 gives a radius of 2500, which makes the full-grown square a circle; the border
    // of 2501 is just wider than that.
    disc.cornerRadius = coverSize / 2;
    disc.borderWidth = restBorder;
}

void UIOverlayTransition::TweenIn() {
    pImageTransition->SetObjectActive(true);
    Tweens::Size(pImageTransition->GetRect(), {coverSize, coverSize}, growSeconds)
        .SetEase(Ease::InOutSine)
        .SetLink(*this)
        .OnComplete([this] { AnimateInFinished(); });
}

void UIOverlayTransition::TweenOut() {
    Image& disc = *pImageTransition;
    // The disc's inside turns clear, so that only its border covers, and the border then narrows to a ring.
    disc.color = Colors::clear;
    Tweens::NewSequence(this)
        .Insert(0, Tweens::To(
                       disc, [&disc] { return disc.borderWidth; }, [&disc](float width) { disc.borderWidth = width; },
                       openBorder, openSeconds)
                       .SetEase(Ease::InOutSine))
        .OnComplete([this] {
            // Resets the disc before isEnabled is cleared, so the next FadeIn finds it at size 0
            // and filled again.
            Rest();
            AnimateOutFinished();
        });
}

}  // namespace Pelmora
