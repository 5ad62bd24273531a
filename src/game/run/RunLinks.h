#pragma once

#include <string>

namespace Pelmora {
class SceneObject;
class Transform;
}  // namespace Pelmora

// What a run asks of the screens, the navigator, the camera, the tutorial and the SDK, gathered here so that the game
// flow reads plainly and each is wired in one place. A call whose other side has not been built yet does nothing.
namespace Pelmora::RunLinks {

// The navigator.
void ShowResultScreen();
void ShowFreeCarPopup();

// The loading overlay over a level-scene change.
void ShowLoadingOverlay();
void HideLoadingOverlay();

// The in-run display.
void SlideInSkipButton();
void SlideOutSkipButton();
void SlideInBoostBar();
void SlideOutBoostBar();
void SlideInBonusContainer();
void ShowDistance(const std::string& metres);
void ShowJumpRecord(bool newRecord);
void ShowPlace(const std::string& place);
void HidePlace();
// Aborts the run and returns to the menu, as the skip button does.
void SkipRun();

// The run camera.
void FollowWithCamera(Transform& target);
void ReleaseCamera();
void CameraLanded();      // the player's car touched the final ground
void CameraTurnToCar();   // the car has stopped: the camera turns towards it
void CameraShakeBoost();  // boosting in the air

// The tutorial: a step reached by a car.
void ExecuteTutorial(SceneObject& trigger);  // the trigger carries the step

// The SDK.
void StartSdk();
void StartPurchasing();
bool NotificationsReady();
void SendFreeCarNotification(long long dueMicroseconds);  // since the epoch
void CancelNotifications();
void InitiateGameRate();
void SendLevelStart(int level);
void SendLevelCompleted(int level);
void SendVideoStarted(int level);
void SendVideoFinished(int level);

}  // namespace Pelmora::RunLinks
