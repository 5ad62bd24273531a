/*
 * Shows the place, level and coins of a finished run, pays the coins and leads back to the game
 * screen. AnimateIn opens a showing by clearing two flags and filling the texts. StandardContinue
 * then claims the payout, adds the coins and lets the coin animation call ContinueGame, which
 * counts towards interstitials and resets the level. One flag guards the coins and the other the
 * way out, so repeated taps do neither twice. The pacing counters outlive a showing, and an offer
 * that falls due is held until the screen has gone.
 */
#include "ui/game/screens/UIScreenResult.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/run/DistanceCounter.h"
#include "game/run/GameManager.h"
#include "game/run/PlaceCounter.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/game/tweens/UITweensResult.h"
#include "ui/game/widgets/UIBonusGaugeController.h"
#include "ui/game/widgets/UIDistanceCounter.h"
#include "ui/toolkit/Extensions.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UICurrencyAnimationController.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;
using TamblinUi::PanelsManager;
using TamblinUi::Extensions::KiloFormat;
using namespace ProjectConstants;

// The remote tuning of the pacing, with the values the game ships with.
constexpr int defaultIntersittialFromLevel = 2;
constexpr int defaultResultsWithoutInterstitial = 1;
constexpr int defaultNoAdsOfferOnPass = 3;
constexpr int defaultNoAdsOfferLimit = 2;
constexpr bool defaultIndependentInterstitials = true;
// The level must be greater than this: at 1 the gauge is off on level 1 and on from level 2.
constexpr int defaultGaugeOffUntilLevel = 1;
constexpr const char* storedNoAdsOffers = "showInappNoInterstitialLimit";

GameManager& Game() {
    return *GameManager::instance;
}

}  // namespace

void UIScreenResult::Bind(Fields& fields) {
    PELMORA_BIND(fields, textBestJumpRecordDistance, textPlace, textVcCoinsBonus, textVcCoinsTotal, textVcCoinsBestJump,
                 textLevel, progressBarLevel, buttonContinue, buttonContinueAlone, textContinueVc, textContinueVcAlone);
    PELMORA_BIND_OPTIONAL(fields, tweensController, bonusGauge, textContinueVcGet);
}

void UIScreenResult::OnCreate() {
    if (!tweensController) tweensController = Object().Find<UITweensResult>();
}

void UIScreenResult::OnEnable() {
    Listen(buttonContinue->onClick, &UIScreenResult::StandardContinue);
    Listen(buttonContinueAlone->onClick, &UIScreenResult::StandardContinue);
}

void UIScreenResult::OnFrame() {
    // This way out goes past ContinueGame, so it pays, paces and resets nothing.
    if (Input::WasDeveloperKeyPressed(Key::A)) PanelsManager::Instance().ChangeScreen(TamblinUi::Screen::Game);
}

bool UIScreenResult::IsGaugeOn() const {
    return bonusGauge && GameManager::instance &&
           Game().currentLevel >
               RemoteParameters::GetParameter(rpBonusGaugeDisabledUntilLevel, defaultGaugeOffUntilLevel);
}

void UIScreenResult::AnimateIn(bool ignoreAnimations) {
    // The same screen object serves run after run, so both guards are cleared before it can be
    // used again.
    paid = false;
    continued = false;
    Object().SetActive(true);
    if (!tweensController) tweensController = Object().Find<UITweensResult>();
    tweensController->AnimateIn(ignoreAnimations);
    if (textContinueVcGet)
        textContinueVcGet->SetText(std::string(fontSpriteVideoAd) + ScriptLocalization::Generic::Claim());
    SetData();
    if (Panels::distanceCounter) Panels::distanceCounter->ResetNewBestRecord();
    if (AudioManager::instance) AudioManager::instance->MusicMenuFadeIn();
}

void UIScreenResult::SetData() {
    GameManager& game = Game();
    // The best jump is looked up by the selected level, while the level caption below uses
    // currentLevel.
    const int level = game.currentSelectedLevel;
    const float bestJump = SaveDataManager::GetFloat(ppBestJump + std::to_string(level), 0);
    // Kept in members so that the captions, the gauge and the payout share one sum: 100, 40 and 25
    // give 165 through TotalCoins.
    vcBase = game.GetGoldForLevel();
    vcBonus = game.GetBonusGold();
    vcBestJump = game.GetGoldForBestJump();

    const int place = game.placeCounter ? game.placeCounter->placeDisplay : 1;
    textPlace->SetText(Format("{}<voffset=0.35em><size=50%>{}</size></voffset>", place,
                              TamblinUi::Extensions::OrdinalIndicator(place)));
    textLevel->SetText(Format("{} {}", ScriptLocalization::Generic::Level_short(), game.currentLevel));
    for (Text* amount : {textVcCoinsBonus.Get(), textVcCoinsTotal.Get(), textVcCoinsBestJump.Get()})
        amount->SetText("0");
    // Both buttons get the same caption, since the gauge decides which of them the payout starts
    // from.
    const std::string payout = KiloFormat(TotalCoins()) + fontSpriteCoin;
    textContinueVc->SetText(payout);
    textContinueVcAlone->SetText(payout);
    progressBarLevel->SetValue(0, false);
    const DistanceCounter* distance = DistanceCounter::instance.Get();
    // A stored 0 counts as no best jump, and the text is then left empty, as it is without a
    // distance counter.
    textBestJumpRecordDistance->SetText(
        distance && bestJump != 0 ? distance->GetJumpDistanceInMetersOnly(bestJump, level) : std::string());
    if (bonusGauge) bonusGauge->SetActive(IsGaugeOn());
    if (UIBonusGaugeController* gauge = Gauge()) gauge->SetVcBonus(TotalCoins());
}

void UIScreenResult::AnimateInFinished() {
    PanelsManager& navigator = PanelsManager::Instance();
    navigator.SetCurrentPanelData(TamblinUi::ViewType::Screen, TamblinUi::Screen::Result);
    navigator.ScreenAnimateInFinished();
    // The gauge starts only here, once the entry motion is over, though its coins were set in
    // SetData.
    if (UIBonusGaugeController* gauge = Gauge()) gauge->StartBonusGauge();
}

// Null whenever the gauge is off, so callers need a single test for the level limit and the
// optional object.
UIBonusGaugeController* UIScreenResult::Gauge() const {
    return IsGaugeOn() ? bonusGauge->Find<UIBonusGaugeController>() : nullptr;
}

bool UIScreenResult::TakePayout() {
    if (paid) return false;
    paid = true;
    return true;
}

void UIScreenResult::StandardContinue() {
    if (!TakePayout()) return;
    // Touches stay blocked until ContinueGame lifts the block.
    if (Panels::touchBlocker) Panels::touchBlocker->Enable(true);
    if (!VirtualCurrencyManager::instance) {
        ContinueGame(false);
        return;
    }
    VirtualCurrencyManager& coins = *VirtualCurrencyManager::instance;
    // The coins are added before the animation starts, so the payout does not depend on its end.
    coins.Add(VcType::Coins, TotalCoins());
    Button& from = IsGaugeOn() ? *buttonContinue : *buttonContinueAlone;
    TamblinUi::UICurrencyAnimationController::Instance().StartAnimation(
        TamblinUi::CurrencyObject::Coin, false, false, &from.Object(),
        &coins.GetCurrencyAnimationDestination(VcType::Coins).Object(), 0, nullptr, {}, {}, {}, {},
        [self = Ref<UIScreenResult>(this)] {
            // The Ref is tested because the screen may be gone by the time the animation ends.
            if (self) self->ContinueGame(false);
        },
        true);
}

void UIScreenResult::ContinueGame(bool onAdComplete) {
    if (continued) return;
    continued = true;
    paid = true;  // a bonus that continues has paid in its own way
    if (Panels::touchBlocker) Panels::touchBlocker->Disable(true);
    PaceInterstitials(onAdComplete);
    Game().ResetLevel();
    if (Panels::distanceCounter) Panels::distanceCounter->SetDistance("0m");
    PanelsManager::Instance().ChangeScreen(TamblinUi::Screen::Game);
}

// With the defaults and the counter at 2, a result on level 1 returns early and counts nothing. On
// level 2 the counter becomes 3, above the threshold of 1, and adsExecution becomes 1. If nothing
// lowers the counter, two more results raise adsExecution to 3, which matches the offer setting,
// and showInapp is set if fewer than two offers are stored.
void UIScreenResult::PaceInterstitials(bool onAdComplete) {
    const bool independent = RemoteParameters::GetParameter(rpIndependendIntersitials, defaultIndependentInterstitials);
    // A completed ad restarts the count only when interstitials are not independent; otherwise it
    // counts like any other result.
    if (onAdComplete && !independent) {
        closeResultWithoutAds = 0;
        return;
    }
    if (Game().currentLevel < RemoteParameters::GetParameter(rpIntersittialFromLevel, defaultIntersittialFromLevel))
        return;
    closeResultWithoutAds += 1;
    const int threshold =
        RemoteParameters::GetParameter(rpResultWithoutVideoToShowInterstitial, defaultResultsWithoutInterstitial);
    if (closeResultWithoutAds <= threshold) return;
    adsExecution += 1;
    // This count is kept in the saved data, so it limits the offers across starts, while
    // adsExecution begins again with the scene.
    const int offers = SaveDataManager::GetInt(storedNoAdsOffers, 0);
    if (adsExecution == RemoteParameters::GetParameter(rpInappOnInterstitial, defaultNoAdsOfferOnPass) &&
        offers < RemoteParameters::GetParameter(rpShowNoInterstitialLimit, defaultNoAdsOfferLimit)) {
        showInapp = true;
        SaveDataManager::SetInt(storedNoAdsOffers, offers + 1);
    }
}

// Only raises the counter; the threshold is tested at the next result. From 0 with a threshold of
// 1, one skip and one result reach 2 and pass it.
void UIScreenResult::CountSkippedRun() {
    closeResultWithoutAds += 1;
}

void UIScreenResult::DisableStandardContinue() {
    buttonContinue->SetObjectActive(false);
}

void UIScreenResult::AnimateOut(bool ignoreAnimations) {
    tweensController->AnimateOut(ignoreAnimations);
}

void UIScreenResult::AnimateOutFinished() {
    Object().SetActive(false);
    PanelsManager::Instance().ScreenAnimateOutFinished();
    // The popup waits until the panels manager knows that the screen has gone, and the flag is
    // cleared first so that one due offer opens one popup.
    if (showInapp) {
        showInapp = false;
        PanelsManager::Instance().ShowPopup(TamblinUi::Popup::IapIncentiveAds);
    }
}

}  // namespace Pelmora
