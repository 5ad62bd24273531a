/*
 * Passes requests from the run on to the panels, the camera, the tutorial and the analytics. The
 * functions keep no state of their own: each looks its target up at the moment of the call, so a
 * panel or camera that comes or goes between calls needs no wiring here. Where the target can be
 * absent, the pointer is tested first and the request is dropped without a report. SkipRun is the
 * exception, as it has a second way to end the run.
 */
#include "game/run/RunLinks.h"

#include "engine/ui/Text.h"
#include "game/cameras/FollowTarget.h"
#include "game/run/GameManager.h"
#include "sdk/game/Analytics.h"
#include "ui/game/overlays/UIOverlayLoading.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/tutorial/TutorialManager.h"
#include "ui/game/tutorial/TutorialTriggerStep.h"
#include "ui/game/tweens/UITweensGame.h"
#include "ui/game/widgets/UIDistanceCounter.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora::RunLinks {

void ShowResultScreen() {
    // The navigator is reached through Instance() and not tested, unlike the panels further down.
    TamblinUi::PanelsManager::Instance().ChangeScreen(TamblinUi::Screen::Result);
}
void ShowFreeCarPopup() {
    TamblinUi::PanelsManager::Instance().ShowPopup(TamblinUi::Popup::FreeCar);
}

void ShowLoadingOverlay() {
    if (UIOverlayLoading* loading = TamblinUi::Panels::overlayLoading.Get())
        loading->Enable(UIOverlayLoading::LoadingType::Dots, 1, true, false);
}
void HideLoadingOverlay() {
    if (UIOverlayLoading* loading = TamblinUi::Panels::overlayLoading.Get()) loading->Disable();
}

namespace {

// The game screen's tween controller, when the interface has one.
UITweensGame* GameTweens() {
    // Both steps can come up empty: there may be no game screen, or a screen without a tween
    // controller. Callers get null in either case and have to test for it.
    UIScreenGame* screen = TamblinUi::Panels::game.Get();
    return screen ? screen->tweensController.Get() : nullptr;
}

}  // namespace

void SlideInSkipButton() {
    if (UITweensGame* tweens = GameTweens()) tweens->TweenInButtonGameSkip();
}

void SlideOutSkipButton() {
    if (UITweensGame* tweens = GameTweens()) tweens->TweenOutButtonGameSkip();
}

void SlideInBoostBar() {
    if (UITweensGame* tweens = GameTweens()) tweens->TweenInProgressBoost();
}

void SlideOutBoostBar() {
    if (UITweensGame* tweens = GameTweens()) tweens->TweenOutProgressBoost();
}

void SlideInBonusContainer() {
    if (UITweensGame* tweens = GameTweens()) tweens->TweenInContainerBonus();
}

void ShowDistance(const std::string& metres) {
    if (UIDistanceCounter* counter = TamblinUi::Panels::distanceCounter.Get()) counter->SetDistance(metres);
}

void ShowJumpRecord(bool newRecord) {
    if (UIDistanceCounter* counter = TamblinUi::Panels::distanceCounter.Get()) counter->NewBestJumpRecord(newRecord);
}

// Sets the text alone, so a label switched off by HidePlace stays hidden.
void ShowPlace(const std::string& place) {
    UIScreenGame* screen = TamblinUi::Panels::game.Get();
    if (screen && screen->textCurrentPlace) screen->textCurrentPlace->SetText(place);
}

void HidePlace() {
    UIScreenGame* screen = TamblinUi::Panels::game.Get();
    if (screen && screen->textCurrentPlace) screen->textCurrentPlace->SetObjectActive(false);
}

void SkipRun() {
    if (UIScreenGame* screen = TamblinUi::Panels::game.Get()) {
        // The screen takes over the whole skip, and the return keeps the run from being reset here
        // as well.
        screen->GameActionSkip();
        return;
    }
    // Without a game screen the run is still cleared away.
    if (!GameManager::instance) return;
    GameManager& game = *GameManager::instance;
    // Both flags are cleared before ResetLevel, so whatever it runs already sees the run as ended.
    // PlaceCounter and HoldIndicatorController also stop their work in each frame once gameStarted
    // is false.
    game.gameStarted = false;
    game.gamePrepared = false;
    game.ResetLevel();
}

void FollowWithCamera(Transform& target) {
    if (FollowTarget::instance) FollowTarget::instance->SetTarget(target);
}
void ReleaseCamera() {
    if (FollowTarget::instance) FollowTarget::instance->RemoveTarget();
}
void CameraLanded() {
    if (!FollowTarget::instance) return;
    // Set before OnLanding, so that the call finds the flag already raised.
    FollowTarget::instance->moveChange = true;
    FollowTarget::instance->OnLanding();
}
void CameraTurnToCar() {
    // Only raises a flag; the turn itself is left to FollowTarget.
    if (FollowTarget::instance) FollowTarget::instance->rotateTowards = true;
}
void CameraShakeBoost() {
    if (FollowTarget::instance) FollowTarget::instance->ShakeCameraBoost();
}

void ExecuteTutorial(SceneObject& trigger) {
    // A trigger that carries no step is ignored, as is one reached while there is no tutorial
    // manager.
    const auto* step = trigger.Find<Tutorial::TutorialTriggerStep>();
    if (step && Tutorial::TutorialManager::instance)
        Tutorial::TutorialManager::instance->ExecuteTutorial(step->stepToExecute);
}

void StartSdk() {}
void StartPurchasing() {}
bool NotificationsReady() {
    return false;
}
void SendFreeCarNotification(long long) {}
void CancelNotifications() {}
void InitiateGameRate() {}
void SendLevelStart(int level) {
    // The level number is passed on as it comes, with no check of its range, here and in the three
    // calls below.
    Analytics::OnLevelStart(level);
}
void SendLevelCompleted(int level) {
    Analytics::OnLevelCompleted(level);
}
void SendVideoStarted(int level) {
    Analytics::OnVideoPerLevelStarted(level);
}
void SendVideoFinished(int level) {
    Analytics::OnVideoPerLevelFinished(level);
}

}  // namespace Pelmora::RunLinks
