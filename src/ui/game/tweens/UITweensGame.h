#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
class UIScreenGame;

// Every motion of the game screen: the menu's buttons coming in, the call to action's pulse, the remove-ads pulse and
// the new-car hint, the change from menu to run display, the 3-2-1-GO countdown, and the run display's widgets.
class UITweensGame : public Component {
public:
    // Times of the countdown, in its own seconds, which the game's countdown time scale speeds up.
    static constexpr float countdownTwo = 1.2f;
    static constexpr float countdownOne = 2.2f;
    static constexpr float countdownGo = 3.2f;
    static constexpr float countdownFade = 3.6f;
    static constexpr float countdownEnd = 3.8f;
    static constexpr float ctaShownY = 432;   // anchored y of the call to action
    static constexpr float ctaHiddenY = 750;  // before it comes in

    Ref<UIScreenGame> panelController;
    Ref<Text> textCtaStartGame;
    Ref<Text> textCountdown;
    Ref<Text> textCurrentPlace;
    Ref<Button> buttonGameGas;
    Ref<SceneObject> rtTweenTargetGameGasPedal;
    Ref<Image> imageGameGasPedal;
    Ref<SceneObject> rtProgressBoost;
    Ref<CanvasGroup> cgProgressBoost;
    Ref<Text> textProgressBoostText1, textProgressBoostText2;
    Ref<SceneObject> rtButtonGameSkip;
    Ref<CanvasGroup> cgButtonGameSkip;
    Ref<CanvasGroup> cgContainerBonus;
    Ref<Text> textBonusValue;
    Ref<SceneObject> rtButtonWorldSelect;
    Ref<CanvasGroup> cgButtonWorldSelect, cgButtonWorldSelectLevelInfo, cgButtonWorldSelectProgressBar;
    Ref<SceneObject> rtButtonCarSelect;
    Ref<CanvasGroup> cgButtonCarSelect, cgButtonWorldSelectCarInfo;
    Ref<SceneObject> rtIndicatorNewCar;
    Ref<CanvasGroup> cgIndicatorNewCar;
    Ref<ParticleSystem> psIndicatorNewCar;
    Ref<SceneObject> rtButtonSettings;
    Ref<CanvasGroup> cgButtonSettings;
    Ref<SceneObject> rtButtonIapRemoveAds;
    Ref<CanvasGroup> cgButtonIapRemoveAds;
    Ref<SceneObject> rtButtonIapRemoveAdsTweenTarget;

    void Bind(Fields& fields) override;

    void AnimateIn(bool ignoreAnimations);
    void AnimateOut(bool ignoreAnimations);
    void AnimateInFinished();
    void AnimateOutFinished();
    void AnimateToGameView(bool initiateCountdown);
    void InitiateCountdown();

    void TweenInButtonGameSkip();
    void TweenOutButtonGameSkip();
    void TweenInProgressBoost();
    void TweenOutProgressBoost();
    void TweenInContainerBonus();
    void TweenOutContainerBonus();
    void IncreaseBonus();
    void CheckVisibilityIndicatorNewCar();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Prepare(bool ignoreAnimations);
    void StartCountdown();
    void CountdownGo();
    void StartCtaLoop();
    void StartRemoveAdsPulse();
    void CheckIndicatorNewCar();
    void HideIndicatorNewCar();
    bool RemoveAdsBought() const;
    void WriteBonus();
};

}  // namespace Pelmora
