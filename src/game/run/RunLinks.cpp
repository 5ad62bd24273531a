#include "game/run/RunLinks.h"

#include "game/cameras/FollowTarget.h"
#include "game/run/GameManager.h"
#include "sdk/game/Analytics.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora::RunLinks {

void ShowResultScreen() {
    TamblinUi::PanelsManager::Instance().ChangeScreen(TamblinUi::Screen::Result);
}
void ShowFreeCarPopup() {
    TamblinUi::PanelsManager::Instance().ShowPopup(TamblinUi::Popup::FreeCar);
}

void ShowLoadingOverlay() {}
void HideLoadingOverlay() {}

void SlideInSkipButton() {}
void SlideOutSkipButton() {}
void SlideInBoostBar() {}
void SlideOutBoostBar() {}
void SlideInBonusContainer() {}
void ShowDistance(const std::string&) {}
void ShowJumpRecord(bool) {}
void ShowPlace(const std::string&) {}
void HidePlace() {}

void SkipRun() {
    if (!GameManager::instance) return;
    GameManager& game = *GameManager::instance;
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
    FollowTarget::instance->moveChange = true;
    FollowTarget::instance->OnLanding();
}
void CameraTurnToCar() {
    if (FollowTarget::instance) FollowTarget::instance->rotateTowards = true;
}
void CameraShakeBoost() {
    if (FollowTarget::instance) FollowTarget::instance->ShakeCameraBoost();
}

void ExecuteTutorial(SceneObject&) {}

void StartSdk() {}
void StartPurchasing() {}
bool NotificationsReady() {
    return false;
}
void SendFreeCarNotification(long long) {}
void CancelNotifications() {}
void InitiateGameRate() {}
void SendLevelStart(int level) {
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
