#include "game/run/RunLinks.h"

#include "game/run/GameManager.h"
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
