/*
 * Turns the progress of the dive into a filling ring, two instructions and a graded result.
 * GameManager drives it in two ways: its qteStart and qteFinish events call Show and Result, while
 * OnFrame hands its qteProgress to SetIndicatorFill. That method swaps the texts and moves the
 * state from Ready to Hold; the other steps set starting values and leave the rest to tweens. The
 * pulse has no end of its own, so Prepare and Reset stop it through bumpId.
 */
#include "game/run/HoldIndicatorController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "ui/game/ScriptLocalization.h"

namespace Pelmora {
namespace {

// The ring's stroke in canvas units, from empty to full, and while it pulses.
constexpr float borderThin = 10, borderFull = 40, borderPulse = 20;
constexpr float holdInstructionFrom = 0.8f;  // of the fill
constexpr float discStartScale = 3;
constexpr float letterDelay = 0.015f;  // s between the letters of "get ready"
constexpr float resultStartScale = 2;
constexpr float resultShown = 0.3f;  // s before the grade fades

const char* const bumpId = ProjectConstants::tweenIdHoldIndicatorHoldBump;

struct GradeLook {
    std::string text;
    Color color;
};

// Late leaves the switch and meets the last return, which also covers a value outside the
// enumeration. With no default label, a compiler can warn about a new grade that has no case.
GradeLook LookOf(QteResult grade) {
    using Terms = ScriptLocalization::Hold_Indicator;
    switch (grade) {
        case QteResult::Fast: return {Terms::Fast(), ProjectConstants::colorHoldResultFast};
        case QteResult::Good: return {Terms::Good(), ProjectConstants::colorHoldResultGood};
        case QteResult::Perfect: return {Terms::Perfect(), ProjectConstants::colorHoldResultPerfect};
        case QteResult::Late: break;
    }
    return {Terms::Too_late(), ProjectConstants::colorHoldResultLate};
}

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The closures keep a reference to the graphic, so pass the component's own object and not a local
// copy; the same holds for FadeGroup and BorderWidth.
Tween FadeGraphic(Graphic& graphic, float alpha, float duration) {
    return Tweens::Alpha(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color color) { graphic.color = color; }, alpha,
        duration);
}

Tween FadeGroup(CanvasGroup& group, float alpha, float duration) {
    return Tweens::To(
        group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha, duration);
}

Tween BorderWidth(Image& image, float width, float duration) {
    return Tweens::To(
        image, [&image] { return image.borderWidth; }, [&image](float value) { image.borderWidth = value; }, width,
        duration);
}

// Counts UTF-8 code points by leaving out continuation bytes, whose top two bits are 10. The
// letter é is stored as C3 A9: C3 & C0 is C0 and counts, A9 & C0 is 80 and does not, so the result
// is 1.
int CodePoints(const std::string& text) {
    int count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// Without a GameManager this is false, so the indicator then counts as enabled.
bool QteDisabled() {
    return GameManager::instance && GameManager::instance->uiDisableQteComponent;
}

}  // namespace

// The references in the first group are used without a check and have to be set; the particle
// systems are tested before use and may be absent.
void HoldIndicatorController::Bind(Fields& fields) {
    PELMORA_BIND(fields, indicatorGradient, revertGradient, piBorder, piInside, containerIndicatorMain, cgIndicatorMain,
                 textInstructionGetReady, textInstructionHold, containerResult, cgResult, textResult);
    PELMORA_BIND_OPTIONAL(fields, psCirclesLoopHold, psCirclesBurstResultFast, psCirclesBurstResultGood,
                          psCirclesBurstResultPerfect, psCirclesBurstResultLate);
}

void HoldIndicatorController::OnCreate() {
    Reset();
}

void HoldIndicatorController::OnEnable() {
    // GameManager has to exist by the time this component is enabled, otherwise neither event is
    // listened to.
    if (!GameManager::instance) return;
    Listen(GameManager::instance->qteStart, &HoldIndicatorController::Show);
    Listen(GameManager::instance->qteFinish, &HoldIndicatorController::Result);
}

void HoldIndicatorController::OnFrame() {
    if (GameManager::instance && GameManager::instance->gameStarted)
        SetIndicatorFill(GameManager::instance->qteProgress);
}

// The gradient is read backwards unless revertGradient is set: a fill of 0.25 is looked up at
// 0.75.
Color HoldIndicatorController::GradientAt(float fill) const {
    return indicatorGradient.Evaluate(revertGradient ? fill : 1 - fill);
}

void HoldIndicatorController::SetIndicatorFill(float fill) {
    indicatorFill = fill;
    piBorder->SetFillAmount(fill);
    // A fill of 0.5 gives a stroke of 10 + 0.5 * (40 - 10) = 25.
    piBorder->borderWidth = Lerp(borderThin, borderFull, fill);
    piBorder->color = WithAlpha(GradientAt(fill), piBorder->color.a);
    // The current alpha is kept because the fade-in from Show may still be running. Outside Ready
    // the disc is left alone, as InitiateHold tweens its colour.
    if (fill > 0 && currentState == State::Ready) piInside->color = WithAlpha(GradientAt(fill), piInside->color.a);
    // A frame that jumps from 0.7 straight to 1 passes both checks, so the text is swapped even
    // then, before the hold begins.
    if (fill >= holdInstructionFrom && !instructionHold) SwapToHoldInstruction();
    if (fill >= 1 && currentState == State::Ready) InitiateHold();
}

void HoldIndicatorController::SwapToHoldInstruction() {
    // Set at once, or the next frame's SetIndicatorFill would start the swap again.
    instructionHold = true;
    Text& getReady = *textInstructionGetReady;
    FadeGraphic(getReady, 0, 0.05f).SetEase(Ease::InSine).OnComplete([&getReady] {
        getReady.Object().SetActive(false);
    });
    PreInitiateHold();
}

void HoldIndicatorController::PreInitiateHold() {
    Text& hold = *textInstructionHold;
    hold.Object().SetActive(true);
    FadeGraphic(hold, 1, 0.1f).SetEase(Ease::OutExpo);
}

void HoldIndicatorController::Show() {
    if (QteDisabled()) return;
    Prepare();
    cgIndicatorMain->alpha = 1;
    FadeGraphic(*piInside, 1, 0.3f).SetEase(Ease::InSine);
    Tweens::Scale(piInside->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutCubic);
    RevealGetReady();
}

void HoldIndicatorController::RevealGetReady() {
    Text& text = *textInstructionGetReady;
    text.Object().SetActive(true);
    const int letters = CodePoints(text.VisibleText());
    // The letters start hidden through their own looks, so the text's alpha, 0 since Prepare, can
    // go to 1 without showing them. With nine letters the last one starts at 8 * 0.015 = 0.12 s
    // and is done at 0.27 s.
    text.characterLooks.assign(std::size_t(letters), {.color = ProjectConstants::colorGold, .alpha = 0, .scale = 0});
    text.SetAlpha(1);
    for (int index = 0; index < letters; ++index) {
        const auto at = std::size_t(index);
        const float delay = letterDelay * float(index);
        Tweens::To(
            text, [&text, at] { return text.characterLooks.at(at).alpha; },
            [&text, at](float value) { text.characterLooks.at(at).alpha = value; }, 1.0f, 0.15f)
            .SetEase(Ease::InSine)
            .SetDelay(delay);
        Tweens::To(
            text, [&text, at] { return text.characterLooks.at(at).scale; },
            [&text, at](float value) { text.characterLooks.at(at).scale = value; }, 1.0f, 0.15f)
            .SetEase(Ease::OutBack)
            .SetDelay(delay);
    }
}

void HoldIndicatorController::Prepare() {
    // The kill comes first: the OnKill set in InitiateHold puts the disc's scale back to 1 and
    // would undo the starting scale set below.
    Tweens::Kill(bumpId);
    instructionHold = false;
    currentState = State::Ready;
    cgIndicatorMain->alpha = 0;
    indicatorFill = 0;
    for (Text* text : {textInstructionGetReady.Get(), textInstructionHold.Get()}) {
        text->SetAlpha(0);
        text->Object().SetActive(false);
    }
    containerResult->SetActive(false);
    piInside->color = WithAlpha(indicatorGradient.Evaluate(1), 0);
    piInside->GetTransform().SetLocalScale({discStartScale, discStartScale, 1});
    containerIndicatorMain->SetActive(true);
}

void HoldIndicatorController::InitiateHold() {
    // Leaving Ready keeps SetIndicatorFill from calling this again and from writing the disc's
    // colour while the tween below runs.
    currentState = State::Hold;
    if (psCirclesLoopHold) psCirclesLoopHold->Play();
    Image& border = *piBorder;
    Image& disc = *piInside;
    Tweens::To(
        disc, [&disc] { return disc.color; }, [&disc](Color color) { disc.color = color; },
        WithAlpha(GradientAt(indicatorFill), disc.color.a), 0.15f)
        .SetEase(Ease::InSine)
        .SetId(bumpId);
    Transform& discTransform = disc.GetTransform();
    const Tweens::Punch bump{.vibrato = 6, .elasticity = 3};
    const Vec3 punch{0.2f, 0.2f, 0};
    // One round holds two bumps, at 0 s and at 0.55 s, each with a punch of the disc and a stroke
    // that goes to 20 and back to 40. The last tween ends at 0.85 s and the interval adds a rest
    // of 0.2 s.
    Tweens::NewSequence(this)
        .SetId(bumpId)
        .Insert(0, Tweens::PunchScale(discTransform, punch, 0.5f, bump).SetEase(Ease::OutBack))
        .Insert(0, BorderWidth(border, borderPulse, 0.25f).SetEase(Ease::InSine))
        .Insert(0.15f, BorderWidth(border, borderFull, 0.25f).SetEase(Ease::OutSine))
        .Insert(0.55f, Tweens::PunchScale(discTransform, punch, 0.3f, bump).SetEase(Ease::OutBack))
        .Insert(0.55f, BorderWidth(border, borderPulse, 0.15f).SetEase(Ease::InSine))
        .Insert(0.6f, BorderWidth(border, borderFull, 0.15f).SetEase(Ease::OutSine))
        .AppendInterval(0.2f)
        .SetLoops(-1, LoopType::Restart)
        .OnKill([&border, &discTransform] {
            // A kill can come in the middle of a punch, so the scales are put back to 1 here.
            border.GetTransform().SetLocalScale(1.0f);
            discTransform.SetLocalScale(1.0f);
        });
}

void HoldIndicatorController::Result(QteResult grade) {
    if (QteDisabled()) return;
    // Indexed by the number of the grade, so the order has to follow QteResult.
    ParticleSystem* const bursts[] = {psCirclesBurstResultFast.Get(), psCirclesBurstResultGood.Get(),
                                      psCirclesBurstResultPerfect.Get(), psCirclesBurstResultLate.Get()};
    if (ParticleSystem* burst = bursts[int(grade)]) burst->Play();
    const GradeLook look = LookOf(grade);
    textResult->SetText(look.text);
    textResult->color = look.color;
    Hide();
    ShowResult();
}

void HoldIndicatorController::Hide() {
    if (psCirclesLoopHold) psCirclesLoopHold->Stop();
    // Reset waits for the end of the fade because it switches the container off.
    FadeGroup(*cgIndicatorMain, 0, 0.15f).SetEase(Ease::InSine).SetLink(*this).OnComplete([this] { Reset(); });
}

void HoldIndicatorController::Reset() {
    containerIndicatorMain->SetActive(false);
    currentState = State::Inactive;
    Tweens::Kill(bumpId);
}

void HoldIndicatorController::ShowResult() {
    // This state lasts until Hide's fade ends and Reset sets Inactive; the grade stays on view
    // longer through its own tweens.
    currentState = State::Result;
    Transform& result = containerResult->GetTransform();
    CanvasGroup& group = *cgResult;
    result.SetLocalScale({resultStartScale, resultStartScale, 1});
    group.alpha = 0;
    containerResult->SetActive(true);
    Tweens::Scale(result, 1.0f, 0.2f).SetEase(Ease::OutBack);
    FadeGroup(group, 1, 0.2f).SetEase(Ease::OutCubic);
    // The delay counts from now: 0.2 s of fading in and 0.3 s on view, so the grade fades from 0.5
    // s to 0.6 s. The container stays active at alpha 0 until Prepare switches it off.
    FadeGroup(group, 0, 0.1f).SetEase(Ease::InSine).SetDelay(0.2f + resultShown);
}

}  // namespace Pelmora
