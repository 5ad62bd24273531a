#pragma once

#include "engine/core/Ref.h"
#include "ui/toolkit/PanelContracts.h"

namespace Pelmora {

class Button;
class SceneObject;
class Slider;
class Text;
class UIBonusGaugeController;
class UITweensResult;

// The result of a run: the place, the level, the coins earned counted up, the share of the jump and the best jump.
// Continuing pays the coins and returns to the game screen; it is also where interstitials are paced. A result pays
// once and continues once, however the continue buttons, the back key and the bonus fall.
class UIScreenResult : public TamblinUi::ScreenPanel {
public:
    Ref<UITweensResult> tweensController;
    Ref<SceneObject> bonusGauge;  // shown above the bonus level limit
    Ref<Text> textBestJumpRecordDistance;
    Ref<Text> textPlace;
    Ref<Text> textVcCoinsBonus, textVcCoinsTotal, textVcCoinsBestJump;
    Ref<Text> textLevel;
    Ref<Slider> progressBarLevel;
    Ref<Button> buttonContinue;       // beside the gauge
    Ref<Button> buttonContinueAlone;  // when the gauge is off
    Ref<Text> textContinueVc, textContinueVcAlone;
    Ref<Text> textContinueVcGet;  // caption of the gauge's video button

    // Coins of this result.
    int vcBase = 0;
    int vcBonus = 0;
    int vcBestJump = 0;

    // Interstitial pacing, for the life of the scene.
    int adsExecution = 0;           // times the threshold was passed since start-up
    bool showInapp = false;         // the no-ads offer is due once the screen has gone
    int closeResultWithoutAds = 2;  // continues and skips since the last interstitial

    void Bind(Fields& fields) override;

    void AnimateIn(bool ignoreAnimations) override;
    void AnimateOut(bool ignoreAnimations) override;
    void OnBackKey() override { StandardContinue(); }
    void AnimateInFinished();
    void AnimateOutFinished();

    // Claims this showing's single payout for the caller: false when the standard continue or the bonus has it.
    bool TakePayout();
    // Pays the coins of this result and continues.
    void StandardContinue();
    // Paces the interstitials, resets the level and returns to the game screen.
    void ContinueGame(bool onAdComplete);
    void DisableStandardContinue();
    // A run skipped from the game screen counts towards the next interstitial.
    void CountSkippedRun();

    bool IsGaugeOn() const;
    int TotalCoins() const { return vcBase + vcBonus + vcBestJump; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void SetData();
    UIBonusGaugeController* Gauge() const;
    void PaceInterstitials(bool onAdComplete);

    bool paid = false;       // this showing has paid its coins
    bool continued = false;  // this showing has gone on to the game screen
};

}  // namespace Pelmora
