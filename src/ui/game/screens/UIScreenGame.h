#pragma once

#include "engine/core/Ref.h"
#include "ui/toolkit/PanelContracts.h"
#include "ui/toolkit/PanelKinds.h"

namespace Pelmora {

class Button;
class Image;
class SceneObject;
class Slider;
class Text;
class UITweensGame;
class UIUpgradesController;

// The game screen: the start menu (level and world progress, the current car, the ways to the world and car
// selection, settings and the remove-ads offer, the upgrade row, the start button) and, turned by its tween controller,
// the display of a run (countdown, gas pedal, boost bar, skip button, place). The back key tries to quit.
class UIScreenGame : public TamblinUi::ScreenPanel {
public:
    static constexpr float quitWindow = 2;            // s within which a second back press quits
    static constexpr float worldProgressFill = 0.3f;  // s

    Ref<UITweensGame> tweensController;
    Ref<UIUpgradesController> upgradesController;
    Ref<Text> textLevelCompleted;
    Ref<Text> textCurrentLevel;
    Ref<Slider> progressBarLevel;
    Ref<Button> buttonWorldSelect;
    Ref<Image> imageCurrentCar;
    Ref<SceneObject> rtPlaceForInAppPrefab;
    Ref<Button> buttonCarSelect;
    Ref<Slider> progressBarBoost;
    Ref<Text> textCurrentPlace;
    Ref<Button> buttonStartGame;
    Ref<Button> buttonGameGas;
    Ref<Button> buttonGameSkip;
    Ref<Button> buttonSettings;
    Ref<Button> buttonIapRemoveAds;
    bool isReadyToQuit = false;
    bool isIapRemoveAdsBought = false;
    Ref<SceneObject> lastCarInstance;

    void Bind(Fields& fields) override;

    void AnimateIn(bool ignoreAnimations) override;
    void AnimateOut(bool ignoreAnimations) override;
    void OnBackKey() override { TryToQuit(); }
    void AnimateInFinished();
    void AnimateOutFinished();

    void TryToQuit();
    void GoToWorldSelect();
    void GoToCarSelect();
    void GoToSettings();
    void IapTryToBuyRemoveAds();
    void InitiateGame();
    void InitiateGameDefault();
    void GameActionInitiate();
    void GameActionStart();
    void GameActionSkip();
    void OnInAppNoAdsPurchase();
    void SetCurrentCarSprite();
    void SetCurrentLevel();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void FindTweensController();
    void GoTo(TamblinUi::Screen screen);
    void PrepareScreen();
    void FillWorldProgress();
    void ResetQuitStatus() { isReadyToQuit = false; }
    static bool IsTweening();
};

}  // namespace Pelmora
