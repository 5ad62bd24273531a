/*
 * Drives the game screen's menu: it poses the widgets, brings them in, keeps the idle loops going
 * and takes them out again for a run or when the screen closes. AnimateIn poses everything through
 * Prepare, plays one joined entry and ends in AnimateInFinished, which tells the panel and starts
 * the loops. AnimateToGameView sends the menu away and can hand the countdown on as a follow-up
 * action; AnimateOut removes the run display and ends in AnimateOutFinished. The endless loops
 * carry fixed tween ids, through which other methods find, test and kill them.
 */
#include "ui/game/tweens/UITweensGame.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/CarsManager.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/game/widgets/UIUpgradesController.h"
#include "ui/toolkit/Extensions.h"

namespace Pelmora {
namespace {

using namespace ProjectConstants;
using TamblinUi::Extensions::ParticlePlayWithSetSimulationSpeed;

constexpr float menuIn = 0.25f;   // s
constexpr float menuOut = 0.15f;  // s
constexpr float widgetIn = 0.1f;  // s, of the run display's widgets
constexpr float bonusIn = 0.2f;   // s
constexpr float ctaDimAlpha = 0.2f;
constexpr float ctaDim = 0.8f;    // s
constexpr float ctaBrighten = 1;  // s
// Added to x and y only; the z scale is left alone.
constexpr Vec3 pulse{0.15f, 0.15f, 0};
constexpr Tweens::Punch softPunch{2, 1};
constexpr float removeAdsPause = 1;       // s between pulses
constexpr float removeAdsPulse = 0.8f;    // s
constexpr float newCarPause = 0.5f;       // s between pulses
constexpr float newCarPulse = 0.45f;      // s
constexpr float newCarFastParticles = 3;  // particle speed while the menu goes

// Needs a live manager: callers test `GameManager::instance` before they use this.
GameManager& Game() {
    return *GameManager::instance;
}

// Without a manager the answer is false, so the menu animates as usual.
bool MainComponentsDisabled() {
    return GameManager::instance && Game().uiDisableMainComponents;
}

// A button with its groups: it scales to `scale` and every group fades to `alpha`, over `duration`.
Sequence ButtonTo(const Tracked& owner, SceneObject& button, std::initializer_list<CanvasGroup*> groups, float scale,
                  float alpha, float duration, Ease scaleEase) {
    // The scale and the fades run side by side with the same duration, so the whole motion lasts
    // exactly `duration`. It is returned so that the caller can join it to a larger sequence or
    // attach a completion.
    Sequence motion = Tweens::NewSequence(&owner).Append(UiTweens::ScaleTo(button, scale, duration).SetEase(scaleEase));
    for (CanvasGroup* group : groups)
        if (group) motion.Join(UiTweens::Fade(*group, alpha, duration).SetEase(Ease::InSine));
    return motion;
}

// Sets at once the state that ButtonTo would animate to or from. Null groups are skipped, since
// some of them are optional bindings.
void Pose(SceneObject& button, std::initializer_list<CanvasGroup*> groups, Vec3 scale, float alpha) {
    button.GetTransform().SetLocalScale(scale);
    for (CanvasGroup* group : groups)
        if (group) group->alpha = alpha;
}

}  // namespace

void UITweensGame::Bind(Fields& fields) {
    PELMORA_BIND(fields, textCtaStartGame, textCountdown, textCurrentPlace, buttonGameGas, rtTweenTargetGameGasPedal,
                 imageGameGasPedal, rtProgressBoost, cgProgressBoost, textProgressBoostText1, textProgressBoostText2,
                 rtButtonGameSkip, cgButtonGameSkip, cgContainerBonus, textBonusValue, rtButtonWorldSelect,
                 cgButtonWorldSelect, rtButtonCarSelect, cgButtonCarSelect, rtButtonSettings, cgButtonSettings);
    // These may be missing from a scene. The new-car hint, its particles, the remove-ads button
    // and the panel each have null checks around their use, and new code that touches them needs
    // the same.
    PELMORA_BIND_OPTIONAL(fields, panelController, cgButtonWorldSelectLevelInfo, cgButtonWorldSelectProgressBar,
                          cgButtonWorldSelectCarInfo, rtIndicatorNewCar, cgIndicatorNewCar, psIndicatorNewCar,
                          rtButtonIapRemoveAds, cgButtonIapRemoveAds, rtButtonIapRemoveAdsTweenTarget);
}

void UITweensGame::OnCreate() {
    if (!panelController) panelController = Object().Find<UIScreenGame>();
}

void UITweensGame::OnEnable() {
    if (!GameManager::instance) return;
    // Crossing the finish line takes away the boost bar and the bonus at once; the other run
    // widgets stay until AnimateOut.
    Listen(Game().onFinishLineReached, [this] {
        TweenOutProgressBoost();
        TweenOutContainerBonus();
    });
}

// Also true when the scene has no remove-ads button. Callers rely on this: after a false result
// they dereference `rtButtonIapRemoveAds` without another check.
bool UITweensGame::RemoveAdsBought() const {
    return !rtButtonIapRemoveAds || (panelController && panelController->isIapRemoveAdsBought);
}

// Poses the whole screen before anything moves. With `instant` the main menu buttons and the call
// to action get their final pose (scale 1, alpha 1, y 432); otherwise they get the start of the
// entry (`scaleButtonInitial`, alpha 0, y 750). The run display's widgets are hidden in both
// cases.
void UITweensGame::Prepare(bool instant) {
    // The loop would otherwise keep writing the text's alpha over the value set below.
    Tweens::Kill(tweenIdCtaStartGameLoop);
    const Vec3 shown = instant ? Vec3(1) : scaleButtonInitial;
    const float alpha = instant ? 1 : 0;
    RectTransform& cta = textCtaStartGame->GetRect();
    textCtaStartGame->SetAlpha(alpha);
    cta.SetLocalScale(shown);
    cta.SetAnchoredY(instant ? ctaShownY : ctaHiddenY);
    Pose(*rtButtonWorldSelect,
         {cgButtonWorldSelect.Get(), cgButtonWorldSelectLevelInfo.Get(), cgButtonWorldSelectProgressBar.Get()}, shown,
         alpha);
    Pose(*rtButtonCarSelect, {cgButtonCarSelect.Get(), cgButtonWorldSelectCarInfo.Get()}, shown, alpha);
    Pose(*rtButtonSettings, {cgButtonSettings.Get()}, shown, alpha);

    Pose(*rtProgressBoost, {cgProgressBoost.Get()}, scaleButtonInitial, 0);
    textProgressBoostText1->SetAlpha(0);
    textProgressBoostText2->SetAlpha(0);
    // AnimateToGameView switched these off when it sent them away, so a return to the menu has to
    // switch them on again.
    rtButtonWorldSelect->SetActive(true);
    rtButtonCarSelect->SetActive(true);
    rtButtonSettings->SetActive(true);
    rtButtonGameSkip->SetActive(false);
    Pose(*rtButtonGameSkip, {cgButtonGameSkip.Get()}, scaleButtonInitial, 0);
    textCountdown->SetObjectActive(false);
    textCurrentPlace->SetObjectActive(false);
    rtProgressBoost->SetActive(false);
    buttonGameGas->SetObjectActive(false);
    rtTweenTargetGameGasPedal->GetTransform().SetLocalScale(scaleButtonInitial);
    imageGameGasPedal->SetAlpha(0);
    cgContainerBonus->SetObjectActive(false);
    if (rtButtonIapRemoveAds) {
        if (RemoveAdsBought()) {
            rtButtonIapRemoveAds->SetActive(false);
        } else {
            Pose(*rtButtonIapRemoveAds, {cgButtonIapRemoveAds.Get()}, scaleButtonInitial, 0);
            rtButtonIapRemoveAds->SetActive(true);
        }
        // The pulse acts on this inner target, and one killed halfway could leave it at an odd
        // scale.
        if (rtButtonIapRemoveAdsTweenTarget) rtButtonIapRemoveAdsTweenTarget->GetTransform().SetLocalScale(1);
    }
    // Hidden at first in every case; CheckIndicatorNewCar brings it back after the entry if a car
    // can be afforded.
    if (rtIndicatorNewCar) HideIndicatorNewCar();
    Object().SetActive(true);
}

void UITweensGame::AnimateIn(bool ignoreAnimations) {
    Prepare(ignoreAnimations);
    // With the main components disabled and no instant request, the buttons keep the hidden pose
    // from Prepare, yet the panel is still told that the entry is over.
    if (MainComponentsDisabled() || ignoreAnimations) {
        AnimateInFinished();
        return;
    }
    RectTransform& cta = textCtaStartGame->GetRect();
    // Every part is joined to the first one, so the whole entry takes `menuIn`, 0.25 s. The call
    // to action drops from y 750 to 432 in that time.
    Sequence entry =
        Tweens::NewSequence(this)
            .Append(ButtonTo(
                *this, *rtButtonWorldSelect,
                {cgButtonWorldSelect.Get(), cgButtonWorldSelectLevelInfo.Get(), cgButtonWorldSelectProgressBar.Get()},
                1, 1, menuIn, Ease::OutBack))
            .Join(ButtonTo(*this, *rtButtonCarSelect, {cgButtonCarSelect.Get(), cgButtonWorldSelectCarInfo.Get()}, 1, 1,
                           menuIn, Ease::OutBack))
            .Join(Tweens::AnchorPosY(cta, ctaShownY, menuIn).SetEase(Ease::OutBack))
            .Join(Tweens::Scale(cta, 1.0f, menuIn).SetEase(Ease::OutBack))
            .Join(UiTweens::Fade(*textCtaStartGame, 1, menuIn).SetEase(Ease::InSine))
            .Join(ButtonTo(*this, *rtButtonSettings, {cgButtonSettings.Get()}, 1, 1, menuIn, Ease::OutBack));
    if (!RemoveAdsBought())
        entry.Join(ButtonTo(*this, *rtButtonIapRemoveAds, {cgButtonIapRemoveAds.Get()}, 1, 1, menuIn, Ease::OutBack));
    entry.OnComplete([this] { AnimateInFinished(); });
}

// Reached at the end of the entry, or directly from AnimateIn when there is nothing to play. The
// loops start only here, because they act on values that the entry is still moving before this
// point.
void UITweensGame::AnimateInFinished() {
    if (panelController) panelController->AnimateInFinished();
    if (!MainComponentsDisabled()) StartCtaLoop();
    if (!RemoveAdsBought()) StartRemoveAdsPulse();
    CheckIndicatorNewCar();
}

// Dims from 1 to 0.2 in 0.8 s and brightens back in 1 s, a cycle of 1.8 s without end. It stops
// only when its id is killed.
void UITweensGame::StartCtaLoop() {
    Tweens::NewSequence(this)
        .SetId(tweenIdCtaStartGameLoop)
        .Append(UiTweens::Fade(*textCtaStartGame, ctaDimAlpha, ctaDim).SetEase(Ease::InSine))
        .Append(UiTweens::Fade(*textCtaStartGame, 1, ctaBrighten).SetEase(Ease::InSine))
        .SetLoops(-1);
}

void UITweensGame::StartRemoveAdsPulse() {
    if (!rtButtonIapRemoveAdsTweenTarget) return;
    // One cycle is a 1 s pause and a 0.8 s punch. The inner target is punched, not the button
    // itself, whose own scale belongs to the entry and exit.
    Tweens::NewSequence(this)
        .SetId(tweenIapRemoveAds)
        .AppendInterval(removeAdsPause)
        .Append(Tweens::PunchScale(rtButtonIapRemoveAdsTweenTarget->GetTransform(), pulse, removeAdsPulse, softPunch)
                    .SetEase(Ease::OutSine))
        .SetLoops(-1);
}

// Shows the hint when the coins cover the first locked car's price. With a price of 500, a balance
// of 499 returns early and 500 shows it.
void UITweensGame::CheckIndicatorNewCar() {
    if (!rtIndicatorNewCar || !CarsManager::instance || !VirtualCurrencyManager::instance) return;
    const Car* car = CarsManager::instance->GetFirstLockedCar();
    // An entry or pulse from an earlier call is dropped first, so two sequences never share the id
    // and the same scale. The particles go back to speed 1, as the exit may have sped them up.
    if (Tweens::IsTweening(tweenIndicatorNewCar)) {
        Tweens::Kill(tweenIndicatorNewCar);
        if (psIndicatorNewCar) ParticlePlayWithSetSimulationSpeed(*psIndicatorNewCar, 1);
    }
    if (!car || VirtualCurrencyManager::instance->Get(VcType::Coins) < car->unlockPrice) return;
    rtIndicatorNewCar->SetActive(true);
    Tweens::NewSequence(this)
        .SetId(tweenIndicatorNewCar)
        .Append(UiTweens::ScaleTo(*rtIndicatorNewCar, 1, bonusIn).SetEase(Ease::OutBack))
        .Join(UiTweens::Fade(*cgIndicatorNewCar, 1, bonusIn).SetEase(Ease::InSine))
        .OnComplete([this] {
            if (psIndicatorNewCar) ParticlePlayWithSetSimulationSpeed(*psIndicatorNewCar, 1);
            // The pulse is a second sequence because looping the first would replay the entry too.
            // It takes the same id, so IsTweening stays the test for a visible hint. A cycle is
            // 0.5 s of rest and a 0.45 s punch.
            Tweens::NewSequence(this)
                .SetId(tweenIndicatorNewCar)
                .AppendInterval(newCarPause)
                .Append(Tweens::PunchScale(rtIndicatorNewCar->GetTransform(), pulse, newCarPulse, softPunch)
                            .SetEase(Ease::OutSine))
                .SetLoops(-1);
        });
}

// Scale 0 and alpha 0 are where the hint's entry starts. Callers must have checked that the
// indicator exists.
void UITweensGame::HideIndicatorNewCar() {
    rtIndicatorNewCar->GetTransform().SetLocalScale(0);
    if (cgIndicatorNewCar) cgIndicatorNewCar->alpha = 0;
    rtIndicatorNewCar->SetActive(false);
}

// Takes the hint away once its reason has gone, for example after coins were spent or when no
// locked car is left. It never brings the hint up; that is left to CheckIndicatorNewCar.
void UITweensGame::CheckVisibilityIndicatorNewCar() {
    if (!rtIndicatorNewCar || !Tweens::IsTweening(tweenIndicatorNewCar)) return;
    const Car* car = CarsManager::instance ? CarsManager::instance->GetFirstLockedCar() : nullptr;
    if (car && VirtualCurrencyManager::instance->Get(VcType::Coins) >= car->unlockPrice) return;
    Tweens::Kill(tweenIndicatorNewCar);
    HideIndicatorNewCar();
}

void UITweensGame::AnimateToGameView(bool initiateCountdown) {
    // The loop has to end first, or it would fight the fade to 0 below over the same alpha.
    Tweens::Kill(tweenIdCtaStartGameLoop);
    RectTransform& cta = textCtaStartGame->GetRect();
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(cta, scaleButtonInitial, menuOut).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*textCtaStartGame, 0, menuOut).SetEase(Ease::InSine));
    // Each button shrinks and fades on its own sequence and is switched off only at the end, so
    // that the motion can be seen. The completion captures the scene object itself, not a local
    // copy.
    const auto leave = [this](SceneObject& button, std::initializer_list<CanvasGroup*> groups) {
        ButtonTo(*this, button, groups, 0, 0, menuOut, Ease::OutQuart).OnComplete([&button] {
            button.SetActive(false);
        });
    };
    leave(*rtButtonWorldSelect,
          {cgButtonWorldSelect.Get(), cgButtonWorldSelectLevelInfo.Get(), cgButtonWorldSelectProgressBar.Get()});
    leave(*rtButtonCarSelect, {cgButtonCarSelect.Get(), cgButtonWorldSelectCarInfo.Get()});
    leave(*rtButtonSettings, {cgButtonSettings.Get()});
    if (!RemoveAdsBought()) leave(*rtButtonIapRemoveAds, {cgButtonIapRemoveAds.Get()});
    if (psIndicatorNewCar && Tweens::IsTweening(tweenIndicatorNewCar))
        ParticlePlayWithSetSimulationSpeed(*psIndicatorNewCar, newCarFastParticles);
    Action next;
    if (initiateCountdown) next = [this] { InitiateCountdown(); };
    // The upgrades panel receives the countdown as its follow-up, and is sent away with an empty
    // action when no countdown is wanted. Without that panel the countdown starts right here.
    if (panelController && panelController->upgradesController) {
        panelController->upgradesController->TweenOut(std::move(next));
    } else if (next) {
        next();
    }
}

void UITweensGame::AnimateOut(bool ignoreAnimations) {
    if (ignoreAnimations) {
        AnimateOutFinished();
        return;
    }
    buttonGameGas->SetObjectActive(true);
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(rtTweenTargetGameGasPedal->GetTransform(), scaleButtonInitial, widgetIn)
                    .SetEase(Ease::OutQuart))
        .Join(UiTweens::ScaleTo(*rtProgressBoost, scaleButtonInitial, widgetIn).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgProgressBoost, 0, widgetIn).SetEase(Ease::InSine))
        .Join(UiTweens::ScaleTo(*rtButtonGameSkip, scaleButtonInitial, widgetIn).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgButtonGameSkip, 0, widgetIn).SetEase(Ease::InSine))
        .OnComplete([this] { AnimateOutFinished(); });
    if (psIndicatorNewCar && Tweens::IsTweening(tweenIndicatorNewCar))
        ParticlePlayWithSetSimulationSpeed(*psIndicatorNewCar, newCarFastParticles);
    Tweens::Kill(tweenIapRemoveAds);
    // The bonus needs an exit only if one was played in this run.
    if (GameManager::instance && Game().bonusWasPlayed) TweenOutContainerBonus();
    // CountdownGo does not show the place in a one-player run, so there is nothing to fade then.
    if (!GameManager::instance || !Game().onePlayer)
        UiTweens::Fade(*textCurrentPlace, 0, widgetIn).SetEase(Ease::InSine);
}

// The screen is switched off before the panel hears of it, so whatever the panel does next finds
// this object inactive.
void UITweensGame::AnimateOutFinished() {
    textCurrentPlace->SetObjectActive(false);
    buttonGameGas->SetObjectActive(false);
    Object().SetActive(false);
    if (panelController) panelController->AnimateOutFinished();
}

}  // namespace Pelmora
