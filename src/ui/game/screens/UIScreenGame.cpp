/*
 * Runs the main game screen, from the menu with its level, car and upgrades to the start or skip
 * of a run. AnimateIn prepares the content before the entry tween, and AnimateInFinished reports
 * the screen to the navigator and only then offers the start button. Starting a run leads to the
 * camera fly-by or straight to PrepareLevel. Run state is read from GameManager, which must exist
 * before the screen is prepared.
 */
#include "ui/game/screens/UIScreenGame.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/cameras/CameraAnimationController.h"
#include "game/cars/CarsManager.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/run/BestJumpController.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/game/screens/UIScreenResult.h"
#include "ui/game/tweens/UITweensGame.h"
#include "ui/game/widgets/UIDistanceCounter.h"
#include "ui/game/widgets/UIUpgradesController.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UINotificationController.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;
using TamblinUi::PanelsManager;
using namespace ProjectConstants;

constexpr float inAppCarScale = 0.7f;
constexpr int personalizationLevel = 2;  // the menu of this level offers the personalization once

// Dereferences the instance without a test, so callers need the manager to exist. OnFrame tests it
// before calling.
GameManager& Game() {
    return *GameManager::instance;
}

}  // namespace

void UIScreenGame::Bind(Fields& fields) {
    PELMORA_BIND(fields, upgradesController, textLevelCompleted, textCurrentLevel, progressBarLevel, buttonWorldSelect,
                 imageCurrentCar, buttonCarSelect, progressBarBoost, textCurrentPlace, buttonStartGame, buttonGameGas,
                 buttonGameSkip, buttonSettings);
    PELMORA_BIND_OPTIONAL(fields, tweensController, rtPlaceForInAppPrefab, buttonIapRemoveAds);
}

bool UIScreenGame::IsTweening() {
    return PanelsManager::Instance().currentViewType == TamblinUi::ViewType::Tweening;
}

void UIScreenGame::OnCreate() {
    FindTweensController();
}

// The controller is an optional binding, so it is looked up when the layout gives none. AnimateIn
// and AnimateOut call this too, and once it is found the call costs nothing.
void UIScreenGame::FindTweensController() {
    if (!tweensController) tweensController = Object().Find<UITweensGame>();
}

void UIScreenGame::OnEnable() {
    // Wraps a handler so that its tap is dropped during a tween. The inner lambda copies the
    // handler, since it outlives this method. InitiateGame makes the check itself, and the skip
    // button works without one.
    const auto unlessTweening = [this](void (UIScreenGame::*handler)()) {
        return [this, handler] {
            if (!IsTweening()) (this->*handler)();
        };
    };
    Listen(buttonStartGame->onClick, &UIScreenGame::InitiateGame);
    Listen(buttonWorldSelect->onClick, unlessTweening(&UIScreenGame::GoToWorldSelect));
    Listen(buttonCarSelect->onClick, unlessTweening(&UIScreenGame::GoToCarSelect));
    Listen(buttonSettings->onClick, unlessTweening(&UIScreenGame::GoToSettings));
    Listen(buttonGameSkip->onClick, &UIScreenGame::GameActionSkip);
    if (buttonIapRemoveAds) Listen(buttonIapRemoveAds->onClick, unlessTweening(&UIScreenGame::IapTryToBuyRemoveAds));
}

void UIScreenGame::OnFrame() {
    if (Input::WasDeveloperKeyPressed(Key::A)) PanelsManager::Instance().ShowPopup(TamblinUi::Popup::LanguageSelection);
    if (GameManager::instance && Game().gameStarted) progressBarBoost->SetValue(Game().nosPercentageValue, false);
}

// The tests below count on the navigator still naming the screen being left; this one reports
// itself only in AnimateInFinished. Coming back from the world or car selection keeps the level,
// while any other origin runs ChangeLevel. That has to happen before SetCurrentLevel reads the
// level for the label.
void UIScreenGame::PrepareScreen() {
    const auto screen = PanelsManager::Instance().currentScreen;
    if (screen != TamblinUi::Screen::WorldSelect && screen != TamblinUi::Screen::CarSelect) Game().ChangeLevel();
    buttonStartGame->SetObjectActive(false);
    buttonGameGas->SetObjectActive(false);
    SetCurrentLevel();
    if (!Game().uiDisableMainComponents && screen == TamblinUi::Screen::Intro) {
        if (VirtualCurrencyManager::instance) VirtualCurrencyManager::instance->TweenIn(VcType::Coins);
        if (Panels::distanceCounter) Panels::distanceCounter->TweenIn();
    }
    SetCurrentCarSprite();
}

void UIScreenGame::AnimateIn(bool ignoreAnimations) {
    Object().SetActive(true);
    PrepareScreen();
    FindTweensController();
    tweensController->AnimateIn(ignoreAnimations);
    if (Game().uiDisableMainComponents) {
        upgradesController->SetObjectActive(false);
    } else {
        // The controller gets a pointer to the manager's own upgrades, not a copy, and needs it
        // before RefreshData.
        upgradesController->upgrades = &Game().upgrades;
        upgradesController->RefreshData();
        upgradesController->TweenIn({});
    }
}

void UIScreenGame::AnimateInFinished() {
    PanelsManager& navigator = PanelsManager::Instance();
    navigator.SetCurrentPanelData(TamblinUi::ViewType::Screen, TamblinUi::Screen::Game);
    navigator.ScreenAnimateInFinished();
    // Offered at level 2 while the stored value is still 0. It becomes 1 as soon as the popup is
    // requested, so later entries at that level skip it however the popup was closed.
    if (RemoteParameters::GetParameter(rpAllowPlayerPersonalization, rpValueAllowPlayerPersonalization) &&
        Game().currentLevel == personalizationLevel &&
        SaveDataManager::GetInt(ppPlayerPersonalizationProcess, 0) == 0) {
        navigator.ShowPopup(TamblinUi::Popup::PlayerPersonalization);
        SaveDataManager::SetInt(ppPlayerPersonalizationProcess, 1);
    }
    FillWorldProgress();
    // Sets the bar back to 0, which is also where the fill just started begins, so the two do not
    // conflict.
    SetCurrentLevel();
    buttonStartGame->SetObjectActive(true);
}

// Runs the bar from 0 to the world's progress; with a progress of 0.4 it ends at 0.4. The id lets
// AnimateOut and InitiateGame stop the fill before it is done.
void UIScreenGame::FillWorldProgress() {
    Tweens::Value<float>(*progressBarLevel, 0, Game().GetCurrentWorldProgress(), worldProgressFill,
                         [bar = progressBarLevel.Get()](float value) { bar->SetValue(value, false); })
        .SetEase(Ease::InOutSine)
        .SetId(tweenProgressBarLevelMainScreen);
}

void UIScreenGame::AnimateOut(bool ignoreAnimations) {
    FindTweensController();
    tweensController->AnimateOut(ignoreAnimations);
    Tweens::Kill(tweenProgressBarLevelMainScreen);
}

void UIScreenGame::AnimateOutFinished() {
    Object().SetActive(false);
    PanelsManager::Instance().ScreenAnimateOutFinished();
}

// The first call shows the message, schedules ResetQuitStatus and sets the flag. A further call
// while the flag is set quits.
void UIScreenGame::TryToQuit() {
    if (isReadyToQuit) {
        Runtime::Current().RequestQuit();
        return;
    }
    if (Panels::notificationController)
        Panels::notificationController->ShowNotificationMsg(ScriptLocalization::Notifications_In_Game::Quit_Message(),
                                                            quitWindow);
    CallAfter(quitWindow, &UIScreenGame::ResetQuitStatus);
    isReadyToQuit = true;
}

void UIScreenGame::GoTo(TamblinUi::Screen screen) {
    // Leaving for a screen that the interface lacks would leave the player before an empty view.
    if (Panels::ScreenPanelOf(screen)) PanelsManager::Instance().ChangeScreen(screen);
}

void UIScreenGame::GoToWorldSelect() {
    GoTo(TamblinUi::Screen::WorldSelect);
}

void UIScreenGame::GoToCarSelect() {
    GoTo(TamblinUi::Screen::CarSelect);
}

void UIScreenGame::GoToSettings() {
    PanelsManager::Instance().ShowPopup(TamblinUi::Popup::Settings);
}

void UIScreenGame::IapTryToBuyRemoveAds() {
    PanelsManager::Instance().ShowPopup(TamblinUi::Popup::IapIncentiveAds);
}

void UIScreenGame::InitiateGame() {
    // This handler is connected without the tween wrapper, so the check here is what drops a tap
    // during the entry or exit.
    if (IsTweening()) return;
    if (Panels::touchBlocker) Panels::touchBlocker->Enable(true);
    buttonStartGame->SetObjectActive(false);
    Tweens::Kill(tweenProgressBarLevelMainScreen);
    if (AudioManager::instance) AudioManager::instance->MusicMenuFadeOut();
    if (BestJumpController::instance) BestJumpController::instance->Enable();
    const GameManager& game = Game();
    // The fly-by needs its camera controller and the general switch. If it is limited to once and
    // has been played, the run starts directly; without that limit it plays before every start.
    if (CameraAnimationController::instance && game.enableCameraTrackFlyby &&
        (!game.enableCameraTrackFlybyOnlyOnce || !game.cameraFlybyPlayed)) {
        // The fly-by starts the countdown and prepares the run once the camera is back.
        tweensController->AnimateToGameView(false);
        CameraAnimationController::instance->InitializeTrackAnimation();
        return;
    }
    InitiateGameDefault();
}

void UIScreenGame::InitiateGameDefault() {
    tweensController->AnimateToGameView(true);
    Game().PrepareLevel();
}

// Prepares the level without touching the view, unlike InitiateGameDefault, which also starts the
// change to the game view.
void UIScreenGame::GameActionInitiate() {
    Game().PrepareLevel();
}

void UIScreenGame::GameActionStart() {
    Game().StartGame();
}

// Abandons the run and shows the menu again. Clearing gameStarted also stops OnFrame from updating
// the boost bar. The exit ignores animations and the entry plays them, so the screen is prepared
// afresh through AnimateIn.
void UIScreenGame::GameActionSkip() {
    GameManager& game = Game();
    game.gameStarted = false;
    game.gamePrepared = false;
    game.ResetLevel();
    if (Panels::distanceCounter) Panels::distanceCounter->SetDistance("0m");
    AnimateOut(true);
    AnimateIn(false);
    if (Panels::result) Panels::result->CountSkippedRun();
}

void UIScreenGame::OnInAppNoAdsPurchase() {
    if (buttonIapRemoveAds) buttonIapRemoveAds->SetObjectActive(false);
    // Recorded even when the layout has no such button.
    isIapRemoveAdsBought = true;
}

void UIScreenGame::SetCurrentCarSprite() {
    if (!CarsManager::instance) return;
    const Car* car = CarsManager::instance->GetCurrentCarData();
    if (!car) return;
    // The previous model goes before the new choice is made, and the pointer is cleared with it,
    // so changing to a car with a plain image leaves no old model behind. The returns above keep
    // the current display when there is no car data.
    if (lastCarInstance) lastCarInstance->Destroy();
    lastCarInstance = nullptr;
    // A model is shown only for an in-app car with both a prefab and a place to put it; otherwise
    // the image stands in.
    if (!car->isInApp || !rtPlaceForInAppPrefab || !car->carPrefab) {
        imageCurrentCar->SetObjectActive(true);
        return;
    }
    imageCurrentCar->SetObjectActive(false);
    SceneObject& model = car->carPrefab.Instantiate(rtPlaceForInAppPrefab.Get());
    model.GetTransform().SetLocalScale(inAppCarScale);
    lastCarInstance = &model;
}

// Sets the bar to 0 and writes the label in the current language, which is why the language popup
// calls it as well. The finished state is tested before the bonus: a finished level 7 shows its
// number in green even if bonusWasPlayed is set.
void UIScreenGame::SetCurrentLevel() {
    progressBarLevel->SetValue(0, false);
    const GameManager& game = Game();
    const bool finished = game.GetCurrentSelectedLevelState() == LevelState::Finished;
    textLevelCompleted->SetObjectActive(finished);
    if (finished) {
        // A finished level keeps its own number beside the completed mark.
        textCurrentLevel->SetText(
            Format("{} {}", ScriptLocalization::Generic::Level_short(), game.currentSelectedLevel));
        textCurrentLevel->color = colorGreen;
    } else if (game.bonusWasPlayed) {
        textCurrentLevel->SetText(ScriptLocalization::Game::Bonus_level());
        textCurrentLevel->color = colorGold;
    } else {
        textCurrentLevel->SetText(
            Format("{} {}", ScriptLocalization::Generic::Level_short(), game.currentSelectedLevel));
        textCurrentLevel->color = Colors::white;
    }
}

}  // namespace Pelmora
