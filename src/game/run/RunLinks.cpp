#include "game/run/RunLinks.h"

#include "engine/ui/Text.h"
#include "game/run/GameManager.h"
#include "ui/game/overlays/UIOverlayLoading.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/tweens/UITweensGame.h"
#include "ui/game/widgets/UIDistanceCounter.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora::RunLinks {

namespace {

using TamblinUi::Panels;

// The game screen's tween controller, while the interface stands.
UITweensGame* GameTweens() {
    return Panels::game ? Panels::game->tweensController.Get() : nullptr;
}

}  // namespace

void ShowResultScreen() {
    TamblinUi::PanelsManager::Instance().ChangeScreen(TamblinUi::Screen::Result);
}
void ShowFreeCarPopup() {
    TamblinUi::PanelsManager::Instance().ShowPopup(TamblinUi::Popup::FreeCar);
}

void ShowLoadingOverlay() {
    if (Panels::overlayLoading) Panels::overlayLoading->Enable(UIOverlayLoading::LoadingType::Dots, 1, true, false);
}
void HideLoadingOverlay() {
    if (Panels::overlayLoading) Panels::overlayLoading->Disable();
}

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
    if (Panels::distanceCounter) Panels::distanceCounter->SetDistance(metres);
}
void ShowJumpRecord(bool newRecord) {
    if (Panels::distanceCounter) Panels::distanceCounter->NewBestJumpRecord(newRecord);
}
void ShowPlace(const std::string& place) {
    if (Panels::game) Panels::game->textCurrentPlace->SetText(place);
}
void HidePlace() {
    if (Panels::game) Panels::game->textCurrentPlace->SetObjectActive(false);
}

void SkipRun() {
    if (Panels::game) {
        Panels::game->GameActionSkip();
        return;
    }
    if (!GameManager::instance) return;
    GameManager& game = *GameManager::instance;
    game.gameStarted = false;
    game.gamePrepared = false;
    game.ResetLevel();
}

void FollowWithCamera(Transform&) {}
void ReleaseCamera() {}
void CameraLanded() {}
void CameraTurnToCar() {}
void CameraShakeBoost() {}

void ExecuteTutorial(SceneObject&) {}

void StartSdk() {}
void StartPurchasing() {}
bool NotificationsReady() {
    return false;
}
void SendFreeCarNotification(long long) {}
void CancelNotifications() {}
void InitiateGameRate() {}
void SendLevelStart(int) {}
void SendLevelCompleted(int) {}
void SendVideoStarted(int) {}
void SendVideoFinished(int) {}

}  // namespace Pelmora::RunLinks
