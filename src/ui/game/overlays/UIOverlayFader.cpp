/*
 * Supplies the two fades for the cycle in UIOverlayCover by tweening a canvas group's alpha. A
 * full cut takes 0.2 s to cover, 0.1 s of hold and 0.2 s to uncover, 0.5 s in all.
 */
#include "ui/game/overlays/UIOverlayFader.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/game/tweens/UiTweens.h"

namespace Pelmora {

void UIOverlayFader::Bind(Fields& fields) {
    PELMORA_BIND(fields, containerOverlay, canvasGroupOverlay);
}

void UIOverlayFader::TweenIn() {
    canvasGroupOverlay->alpha = 0;
    containerOverlay->SetActive(true);
    UiTweens::Fade(*canvasGroupOverlay, 1, fadeSeconds).SetEase(Ease::InSine).SetLink(*this).OnComplete([this] {
        AnimateInFinished();
    });
}

void UIOverlayFader::TweenOut() {
    // The action has already run by now, so the hold gives its result 0.1 s under full cover.
    Tweens::NewSequence(this)
        .AppendInterval(holdSeconds)
        .Append(UiTweens::Fade(*canvasGroupOverlay, 0, fadeSeconds).SetEase(Ease::InSine))
        .OnComplete([this] {
            containerOverlay->SetActive(false);
            AnimateOutFinished();
        });
}

}  // namespace Pelmora
