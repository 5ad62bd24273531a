/*
 * Plays the countdown and moves the widgets that appear during a run: gas pedal, place, skip
 * button, boost bar and bonus. InitiateCountdown resets the text and starts a single timed
 * sequence, whose "GO!" callback starts the game action, asks for the tutorial on level 1 and
 * shows the place. The widget methods are separate entries and exits that mostly start from the
 * hidden poses set by Prepare. A missing GameManager is allowed for: the settings it would supply
 * then fall back to defaults.
 */
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/tutorial/TutorialManager.h"
#include "ui/game/tweens/UITweensGame.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/UITouchBlocker.h"

// The run display's half of the game screen's motions: the countdown and the widgets that come and go during a run.
namespace Pelmora {
namespace {

using namespace ProjectConstants;

constexpr float widgetIn = 0.1f;           // s, of the run display's widgets
constexpr float bonusIn = 0.2f;            // s
constexpr float countdownTextFade = 0.2f;  // s
constexpr Vec3 bonusPunch{0.2f, 0.2f, 0};
constexpr float bonusPunchSeconds = 0.5f;

GameManager* Game() {
    return GameManager::instance.Get();
}

bool MainComponentsDisabled() {
    return Game() && Game()->uiDisableMainComponents;
}

}  // namespace

void UITweensGame::InitiateCountdown() {
    // The text is set to "3" at alpha 0 while it is off, so nothing left from an earlier countdown
    // flashes up.
    textCountdown->SetObjectActive(false);
    textCountdown->SetText("3");
    textCountdown->SetAlpha(0);
    // Touches must get through from here on, since the gas button is switched on next.
    if (TamblinUi::Panels::touchBlocker) TamblinUi::Panels::touchBlocker->Disable(true);
    StartCountdown();
}

void UITweensGame::StartCountdown() {
    textCountdown->SetObjectActive(true);
    buttonGameGas->SetObjectActive(true);
    // The pedal's two tweens stay outside the countdown sequence, so its time scale does not
    // affect them.
    Tweens::Scale(rtTweenTargetGameGasPedal->GetTransform(), 1.0f, widgetIn).SetEase(Ease::OutBack);
    UiTweens::Fade(*imageGameGasPedal, 1, widgetIn).SetEase(Ease::InSine);

    Text& text = *textCountdown;
    Sequence countdown = Tweens::NewSequence(this);
    // Scales the whole timeline: at a scale of 2, "GO!" comes after 1.6 s instead of 3.2 s.
    if (Game()) countdown.SetTimeScale(Game()->uiCountdownDurationTimescale);
    // "3" shows until 1.2, "2" until 2.2, "1" until 3.2, then "GO!" until the fade from 3.6 to
    // 3.8. The text is switched off at 3.8, just as that fade ends, so a longer fade needs a later
    // `countdownEnd`.
    countdown.Insert(0, UiTweens::Fade(text, 1, countdownTextFade).SetEase(Ease::InOutSine))
        .InsertCallback(countdownTwo, [&text] { text.SetText("2"); })
        .InsertCallback(countdownOne, [&text] { text.SetText("1"); })
        .InsertCallback(countdownGo, [this] { CountdownGo(); })
        .Insert(countdownFade, UiTweens::Fade(text, 0, countdownTextFade).SetEase(Ease::InOutSine))
        .InsertCallback(countdownEnd, [&text] { text.SetObjectActive(false); });
}

void UITweensGame::CountdownGo() {
    textCountdown->SetText("GO!");
    // The game action starts before the tutorial is asked for, so the first step comes up over a
    // run that has begun.
    if (panelController) panelController->GameActionStart();
    if (Game() && Game()->currentSelectedLevel == 1 && Tutorial::TutorialManager::instance)
        Tutorial::TutorialManager::instance->ExecuteTutorial(Tutorial::TutorialStep::AddSpeed);
    // A place means nothing with a single player. Without a manager the place is shown.
    if (MainComponentsDisabled() || (Game() && Game()->onePlayer)) return;
    textCurrentPlace->SetObjectActive(true);
    UiTweens::Fade(*textCurrentPlace, 1, widgetIn).SetEase(Ease::InSine);
}

void UITweensGame::TweenInButtonGameSkip() {
    if (MainComponentsDisabled()) return;
    rtButtonGameSkip->SetActive(true);
    UiTweens::ScaleTo(*rtButtonGameSkip, 1, widgetIn).SetEase(Ease::OutBack);
    UiTweens::Fade(*cgButtonGameSkip, 1, widgetIn).SetEase(Ease::InSine);
}

void UITweensGame::TweenOutButtonGameSkip() {
    // The button is switched off only when the motion is over; doing so earlier would cut the
    // fade.
    Tweens::NewSequence(this)
        .Append(UiTweens::ScaleTo(*rtButtonGameSkip, scaleButtonInitial, widgetIn).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgButtonGameSkip, 0, widgetIn).SetEase(Ease::InSine))
        .OnComplete([this] { rtButtonGameSkip->SetActive(false); });
}

void UITweensGame::TweenInProgressBoost() {
    if (MainComponentsDisabled()) return;
    rtProgressBoost->SetActive(true);
    Sequence entry = Tweens::NewSequence(this)
                         .Append(UiTweens::ScaleTo(*rtProgressBoost, 1, widgetIn).SetEase(Ease::OutBack))
                         .Join(UiTweens::Fade(*cgProgressBoost, 1, widgetIn).SetEase(Ease::InSine));
    // The bar's own entry is already set up and still plays; only the two texts are left out.
    if (Game() && Game()->uiDisableProgressBarBoostAdditionalText) return;
    // The first text follows the bar at 0.1 s, and the second begins letter by letter at 0.2 s,
    // when the first is fully visible.
    entry.Append(UiTweens::Fade(*textProgressBoostText1, 1, widgetIn).SetEase(Ease::InSine)).AppendCallback([this] {
        UiTweens::LettersIn(*textProgressBoostText2, colorGreen, tweenLevelResult);
    });
}

// Leaves the object active but faded out; Prepare switches it off before the next menu.
void UITweensGame::TweenOutProgressBoost() {
    Tweens::NewSequence(this)
        .Append(UiTweens::ScaleTo(*rtProgressBoost, scaleButtonInitial, widgetIn).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgProgressBoost, 0, widgetIn).SetEase(Ease::InSine))
        .Join(UiTweens::Fade(*textProgressBoostText1, 0, widgetIn).SetEase(Ease::InSine))
        .Join(UiTweens::Fade(*textProgressBoostText2, 0, widgetIn).SetEase(Ease::InSine));
}

void UITweensGame::WriteBonus() {
    // Without a manager the bonus counts as 1.
    const float bonus = Game() ? Game()->currentBonus : 1;
    textBonusValue->SetText(Format("{}x", bonus));
}

void UITweensGame::TweenInContainerBonus() {
    SceneObject& container = cgContainerBonus->Object();
    // Prepare only switches the container off, so its hidden pose is set here each time. Pose and
    // value come before SetActive, so no old state is seen.
    UiTweens::Pose(container, scaleButtonInitial, 0);
    WriteBonus();
    container.SetActive(true);
    UiTweens::ScaleTo(container, 1, bonusIn).SetEase(Ease::OutBack);
    UiTweens::Fade(*cgContainerBonus, 1, bonusIn).SetEase(Ease::InSine);
}

// Called at the finish line and again from AnimateOut after a played bonus, so it has to cope with
// a container that is already off.
void UITweensGame::TweenOutContainerBonus() {
    SceneObject& container = cgContainerBonus->Object();
    Tweens::NewSequence(this)
        .Append(UiTweens::ScaleTo(container, scaleButtonInitial, bonusIn).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgContainerBonus, 0, bonusIn).SetEase(Ease::InSine))
        .OnComplete([&container] { container.SetActive(false); });
}

void UITweensGame::IncreaseBonus() {
    WriteBonus();
    // Punches the text rather than the container, whose scale may still be moving in its entry.
    Tweens::PunchScale(textBonusValue->GetTransform(), bonusPunch, bonusPunchSeconds, {6, 3}).SetEase(Ease::OutBack);
}

}  // namespace Pelmora
