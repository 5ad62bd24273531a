/*
 * Drives the result panel from entry to exit. AnimateIn sets the start pose through Prepare, and
 * both the animated and the instant entry end in AnimateInFinished, which tells the screen, starts
 * the count and brings in one of two continue buttons. AnimateOut leads to AnimateOutFinished,
 * which hides the object and reports back. The button's arrival carries a tween id of its own, so
 * that Prepare, AnimateOut and the bonus gauge can cancel it while it waits.
 */
#include "ui/game/tweens/UITweensResult.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/run/BestJumpController.h"
#include "game/run/DistanceCounter.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "ui/game/screens/UIScreenResult.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/toolkit/Extensions.h"

namespace Pelmora {
namespace {

using namespace ProjectConstants;
using TamblinUi::Extensions::KiloFormat;

constexpr float dimmerAlpha = 0.7f;
constexpr float circlesSpeed = 0.6f;         // of the looping circles behind the continue button
constexpr float circlesEndSpeed = 2;         // as they fade out
constexpr float defaultButtonShowDelay = 0;  // s

}  // namespace

void UITweensResult::Bind(Fields& fields) {
    PELMORA_BIND(fields, imageBackgroundDimmer, rtContent, cgContent, cgButtonContinueStandard,
                 cgButtonContinueStandardAlone, textVcCoinsBonus, textVcCoinsTotal, textVcCoinsBestJump,
                 progressBarLevel);
    PELMORA_BIND_OPTIONAL(fields, panelController, cgNewBestJumpRecord, textContinueStandardAlone,
                          psCirclesBurstLooped);
}

// A controller bound in the layout wins; otherwise the screen is looked up from this object. One
// of the two must give a result before the first entry, since the finish methods and CountUp use
// it directly.
void UITweensResult::OnCreate() {
    if (!panelController) panelController = Object().Find<UIScreenResult>();
}

// An instant entry puts only the content at its final pose; the buttons start hidden either way,
// because ShowContinue animates them in both cases. Pose sets the alpha of the group it finds
// through rtContent while AnimateIn fades cgContent, so both must be the same group for the fade
// to start at 0.
void UITweensResult::Prepare(bool instant) {
    UiTweens::Pose(*rtContent, instant ? Vec3(1) : scaleButtonInitial, instant ? 1 : 0);
    // Killed before the buttons are hidden, or an arrival left from an earlier showing could
    // switch one on again.
    Tweens::Kill(tweenIdButtonStandardContinueDelay);
    for (CanvasGroup* button : {cgButtonContinueStandard.Get(), cgButtonContinueStandardAlone.Get()}) {
        UiTweens::Pose(button->Object(), scaleButtonInitial, 0);
        button->SetObjectActive(false);
    }
    if (textContinueStandardAlone) {
        textContinueStandardAlone->SetAlpha(0);
        textContinueStandardAlone->SetObjectActive(false);
    }
    if (cgNewBestJumpRecord) {
        cgNewBestJumpRecord->alpha = 0;
        cgNewBestJumpRecord->SetObjectActive(false);
    }
    // Activated last, so that the panel does not appear with the poses of its previous showing.
    Object().SetActive(true);
}

void UITweensResult::AnimateIn(bool ignoreAnimations) {
    Prepare(ignoreAnimations);
    if (cgNewBestJumpRecord && BestJumpController::instance && BestJumpController::instance->isSetNewBestJumpRecord) {
        cgNewBestJumpRecord->SetObjectActive(true);
        // Stands outside the entry sequence, so the record badge fades in after an instant entry
        // too.
        UiTweens::Fade(*cgNewBestJumpRecord, 1, tweenTimeIn).SetEase(Ease::InSine);
    }
    if (ignoreAnimations) {
        imageBackgroundDimmer->SetAlpha(dimmerAlpha);
        AnimateInFinished();
        return;
    }
    // Prepare leaves the dimmer alone, so each path sets it. The joined tweens start together with
    // the dimmer's fade, and the end is reported when the longest of them is done.
    imageBackgroundDimmer->SetAlpha(0);
    Tweens::NewSequence(this)
        .Append(UiTweens::Fade(*imageBackgroundDimmer, dimmerAlpha, tweenTimeInAlpha).SetEase(Ease::InSine))
        .Join(UiTweens::ScaleTo(*rtContent, 1, tweenTimeIn).SetEase(Ease::OutBack))
        .Join(UiTweens::Fade(*cgContent, 1, tweenTimeIn).SetEase(Ease::InSine))
        .OnComplete([this] { AnimateInFinished(); });
}

void UITweensResult::AnimateInFinished() {
    // The screen hears of the end first; the amounts and the gauge state are read from it only
    // afterwards.
    panelController->AnimateInFinished();
    CountUp();
    if (!panelController->IsGaugeOn()) {
        ShowContinue(*cgButtonContinueStandardAlone, textContinueStandardAlone.Get(), 0);
        return;
    }
    // With the gauge on, the plain continue button may be held back by a remote delay in seconds;
    // without the gauge the other button comes at once.
    ShowContinue(*cgButtonContinueStandard, nullptr,
                 RemoteParameters::GetParameter(rpButtonShowDelay, defaultButtonShowDelay));
    if (psCirclesBurstLooped)
        TamblinUi::Extensions::ParticlePlayWithSetSimulationSpeed(*psCirclesBurstLooped, circlesSpeed);
}

// The button stays inactive until the delay is over: with a delay of 2 it is absent for 2 s, then
// switched on and popped in over tweenTimeIn. A delay of 0 or less adds no interval.
void UITweensResult::ShowContinue(CanvasGroup& button, Text* caption, float delay) {
    Sequence arrival = Tweens::NewSequence(this).SetId(tweenIdButtonStandardContinueDelay);
    if (delay > 0) arrival.AppendInterval(delay);
    arrival.AppendCallback([&button, caption] {
        button.SetObjectActive(true);
        if (caption) caption->SetObjectActive(true);
    });
    arrival.Append(UiTweens::ScaleTo(button.Object(), 1, tweenTimeIn).SetEase(Ease::OutBack))
        .Join(UiTweens::Fade(button, 1, tweenTimeIn).SetEase(Ease::InSine));
    if (caption) arrival.Join(UiTweens::Fade(*caption, 1, tweenTimeIn).SetEase(Ease::InSine));
}

// The steps run strictly in turn: after the 0.5 s pause the bonus counts until 0.75 s, the total
// until 1 s, the best jump until 1.25 s and the bar fills until 1.5 s. A bonus of 40 and a base of
// 200 make the total count to 240.
void UITweensResult::CountUp() {
    const UIScreenResult& result = *panelController;
    const auto count = [this](Text& text, int to) {
        return UiTweens::Count(*this, 0, to, countStep,
                               [&text](std::int64_t value) { text.SetText(KiloFormat(value) + fontSpriteCoin); })
            .SetEase(Ease::InSine);
    };
    const float share = DistanceCounter::instance ? DistanceCounter::instance->GetJumpDistancePercentage() : 0;
    Tweens::NewSequence(this)
        .AppendInterval(countPause)
        .Append(count(*textVcCoinsBonus, result.vcBonus))
        .Append(count(*textVcCoinsTotal, result.vcBonus + result.vcBase))
        .Append(count(*textVcCoinsBestJump, result.vcBestJump))
        .Append(
            Tweens::Value<float>(*progressBarLevel, 0, share, countStep, [bar = progressBarLevel.Get()](float value) {
                bar->SetValue(value, false);
            }).SetEase(Ease::InSine));
}

void UITweensResult::AnimateOut(bool ignoreAnimations) {
    // A button still waiting for its delay would otherwise pop in during the exit.
    Tweens::Kill(tweenIdButtonStandardContinueDelay);
    if (psCirclesBurstLooped) TamblinUi::Extensions::ParticleStopWithQuickFade(*psCirclesBurstLooped, circlesEndSpeed);
    if (cgNewBestJumpRecord) UiTweens::Fade(*cgNewBestJumpRecord, 0, tweenTimeOut).SetEase(Ease::InSine);
    if (ignoreAnimations) {
        AnimateOutFinished();
        return;
    }
    Tweens::NewSequence(this)
        .Append(UiTweens::ScaleTo(*rtContent, scaleButtonInitial, tweenTimeOut).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgContent, 0, tweenTimeOut).SetEase(Ease::InSine))
        .Join(UiTweens::Fade(*imageBackgroundDimmer, 0, tweenTimeOutAlpha).SetEase(Ease::InSine))
        .OnComplete([this] { AnimateOutFinished(); });
}

void UITweensResult::AnimateOutFinished() {
    // Switched off before the screen is told; in the other order, an entry started from within
    // that call would be hidden again.
    Object().SetActive(false);
    if (cgNewBestJumpRecord) cgNewBestJumpRecord->SetObjectActive(false);
    panelController->AnimateOutFinished();
}

}  // namespace Pelmora
