/*
 * Opens and closes a popup: dimmer, content and an optional back button, with optional spark
 * particles. AnimateIn poses the popup, plays its parts one after another and ends in
 * AnimateInFinished; AnimateOut runs the reverse and ends in AnimateOutFinished. Both finishers
 * look up the panel if needed and notify it. When animations are ignored the finishers run
 * directly, so the panel hears back before the call returns.
 */
#include "ui/game/tweens/UITweensPopup.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/game/popups/UIPopup.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/toolkit/Extensions.h"

namespace Pelmora {
namespace {

using TamblinUi::Extensions::ParticlePlayWithSetSimulationSpeed;
using TamblinUi::Extensions::ParticleStopWithQuickFade;

constexpr float dimmerInTime = 0.2f;        // s
constexpr float contentInTime = 0.25f;      // s
constexpr float buttonBackInTime = 0.25f;   // s
constexpr float contentOutTime = 0.15f;     // s
constexpr float buttonBackOutTime = 0.15f;  // s
constexpr float dimmerOutTime = 0.1f;       // s
constexpr float buttonBackHiddenScale = 0.7f;

constexpr float sparksIdleSpeed = 0.4f;
constexpr float sparksShinySpeed = 0.7f;
// Both end speeds are three times the playing speed (0.4 to 1.2, 0.7 to 2.1), so the sparks die
// out faster than they drift.
constexpr float sparksIdleEndSpeed = 1.2f;
constexpr float sparksShinyEndSpeed = 2.1f;

}  // namespace

void UITweensPopup::Bind(Fields& fields) {
    PELMORA_BIND(fields, imageBackgroundDimmer, containerContent, canvasGroupContainerContent);
    PELMORA_BIND_OPTIONAL(fields, panelController, rtButtonBack, cgButtonBack, psSparksIdle, psSparksShiny);
}

void UITweensPopup::SetupPanelsController() {
    if (!panelController) {
        // If nothing is found the flag stays false, and the next finisher searches again.
        panelController = Object().Find<UIPopup>();
        isSetPanelController = bool(panelController);
    } else {
        isSetPanelController = false;
    }
}

// Sets dimmer, content alpha and content height to the end state or to the start of the entry. The
// back button is not touched; after an animated close it still has the 0.7 scale and zero alpha
// that its entry grows from.
void UITweensPopup::PrepareScreen(bool ignoreAnimations) {
    TamblinUi::Extensions::SetImageAlpha(imageBackgroundDimmer.Get(), ignoreAnimations ? dimmerAlpha : 0);
    canvasGroupContainerContent->alpha = ignoreAnimations ? 1 : 0;
    containerContent->SetAnchoredY(ignoreAnimations ? posYEndContainerContent : posYStartContainerContent);
    Object().SetActive(true);
}

void UITweensPopup::AnimateIn(bool ignoreAnimations) {
    PrepareScreen(ignoreAnimations);
    if (ignoreAnimations) {
        AnimateInFinished();
        return;
    }
    Sequence entry = Tweens::NewSequence(this);
    // The dimmer takes 0.2 s, then the content rises, scales and fades together for 0.25 s. A back
    // button adds another 0.25 s, which makes 0.7 s in all, or 0.45 s without one.
    entry.Append(UiTweens::Fade(*imageBackgroundDimmer, dimmerAlpha, dimmerInTime).SetEase(Ease::InSine))
        .Append(Tweens::AnchorPosY(*containerContent, posYEndContainerContent, contentInTime).SetEase(Ease::OutBack))
        .Join(UiTweens::ScaleTo(containerContent->Object(), 1, contentInTime).SetEase(Ease::OutBack))
        .Join(UiTweens::Fade(*canvasGroupContainerContent, 1, contentInTime).SetEase(Ease::InSine));
    if (rtButtonBack && cgButtonBack) {
        entry.Append(UiTweens::ScaleTo(rtButtonBack->Object(), 1, buttonBackInTime).SetEase(Ease::OutBack))
            .Join(UiTweens::Fade(*cgButtonBack, 1, buttonBackInTime).SetEase(Ease::InSine));
    }
    entry.OnComplete([this] { AnimateInFinished(); });
}

void UITweensPopup::AnimateInFinished() {
    if (!isSetPanelController) SetupPanelsController();
    if (panelController) panelController->AnimateInFinished();
    // Sparks that are already playing are left alone, so they do not start over.
    if (psSparksIdle && !psSparksIdle->IsPlaying()) ParticlePlayWithSetSimulationSpeed(*psSparksIdle, sparksIdleSpeed);
    if (psSparksShiny && !psSparksShiny->IsPlaying())
        ParticlePlayWithSetSimulationSpeed(*psSparksShiny, sparksShinySpeed);
}

void UITweensPopup::AnimateOut(bool ignoreAnimations) {
    // Comes before the early return, so the sparks stop in an instant close too.
    if (psSparksIdle) ParticleStopWithQuickFade(*psSparksIdle, sparksIdleEndSpeed);
    if (psSparksShiny) ParticleStopWithQuickFade(*psSparksShiny, sparksShinyEndSpeed);
    if (ignoreAnimations) {
        AnimateOutFinished();
        return;
    }
    Sequence exit = Tweens::NewSequence(this);
    if (rtButtonBack && cgButtonBack) {
        exit.Insert(0, UiTweens::ScaleTo(rtButtonBack->Object(), buttonBackHiddenScale, buttonBackOutTime)
                           .SetEase(Ease::OutQuart))
            .Insert(0, UiTweens::Fade(*cgButtonBack, 0, buttonBackOutTime).SetEase(Ease::InSine));
    }
    // Content and back button leave together from time 0. The dimmer is appended, so it waits for
    // them to end at 0.15 s and the popup is gone at 0.25 s.
    exit.Insert(0, UiTweens::Fade(*canvasGroupContainerContent, 0, contentOutTime).SetEase(Ease::InSine))
        .Append(UiTweens::Fade(*imageBackgroundDimmer, 0, dimmerOutTime).SetEase(Ease::InSine))
        .OnComplete([this] { AnimateOutFinished(); });
}

void UITweensPopup::AnimateOutFinished() {
    // Switched off before the panel is told: if the panel opened the popup again in response, a
    // later SetActive(false) would hide it.
    Object().SetActive(false);
    if (!isSetPanelController) SetupPanelsController();
    if (panelController) panelController->AnimateOutFinished();
}

}  // namespace Pelmora
