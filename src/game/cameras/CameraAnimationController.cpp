/*
 * Sways the menu camera in a loop and, before a run, can fly it over the course. The game
 * manager's events pause and resume the sway. A flight is a chain: StartTrackAnimation moves the
 * camera and the point it looks at, FinalizeTrackAnimation returns the camera to its menu pose,
 * and StartGame begins the countdown and prepares the level, each stage starting from the
 * completion of the one before. The menu pose is recorded in the first frame, so that frame must
 * have run before the camera settles or returns.
 */
#include "game/cameras/CameraAnimationController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/run/GameManager.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/tweens/UITweensGame.h"
#include "ui/toolkit/Panels.h"

namespace Pelmora {
namespace {

constexpr float settleSeconds = 0.5f;  // back to the menu angles when no fly-by follows
constexpr float flightSeconds = 3;     // along the paths
constexpr int pathResolution = 10;     // straight pieces a segment, for an even speed
constexpr float returnSeconds = 1;     // from the end of the paths to the menu pose

// Empty references are skipped, so the result can be shorter than the list, or empty although
// waypoints are listed. That is why the caller tests the positions and not the references.
std::vector<Vec3> Positions(const std::vector<Ref<Transform>>& waypoints) {
    std::vector<Vec3> positions;
    for (const auto& waypoint : waypoints) {
        if (waypoint) positions.push_back(waypoint->Position());
    }
    return positions;
}

// Moves `transform` from the first position through the others; with only one it stands still for the flight.
Tween Flight(Transform& transform, std::vector<Vec3> positions) {
    // The caller has already placed the transform at the first position, so only the others are
    // left to travel. The list must hold at least one position, since erasing from an empty vector
    // is undefined.
    positions.erase(positions.begin());
    if (positions.empty()) return Tweens::Move(transform, transform.Position(), flightSeconds);
    return Tweens::Path(transform, std::move(positions), flightSeconds, {.resolution = pathResolution})
        .SetEase(Ease::InOutSine);
}

}  // namespace

void CameraAnimationController::Bind(Fields& fields) {
    PELMORA_BIND(fields, menuAnimationTweenStrength, menuAnimationTweenDuration);
    PELMORA_BIND_OPTIONAL(fields, trackAnimationLookAt, trackAnimationWaypointsCamera, trackAnimationWaypointsLookAt);
}

void CameraAnimationController::OnEnable() {
    if (!GameManager::instance) return;
    Listen(GameManager::instance->onGamePrepare, &CameraAnimationController::StopMenuAnimation);
    Listen(GameManager::instance->onResetLevel, &CameraAnimationController::StartMenuAnimation);
}

void CameraAnimationController::OnFirstFrame() {
    Transform& camera = GetTransform();
    menuAnimationTweenInitialPosition = camera.Position();
    menuAnimationTweenInitialRotation = camera.LocalEuler();
    const Vec3 rest = menuAnimationTweenInitialRotation;
    menuAnimationTweenRotationXmax = rest.x + menuAnimationTweenStrength;
    const Vec3 tilted{menuAnimationTweenRotationXmax, rest.y, rest.z};
    // Tilts up to the maximum and back, so a loop ends at the angles it began with and restarts
    // without a jump. With a resting x of 20 and the defaults, x goes from 20 to 21 and back in 4
    // + 4 = 8 s.
    menuAnimationSequence =
        Tweens::NewSequence(this)
            .Append(Tweens::Rotate(camera, tilted, menuAnimationTweenDuration).SetEase(Ease::InOutSine))
            .Append(Tweens::Rotate(camera, rest, menuAnimationTweenDuration).SetEase(Ease::InOutSine))
            .SetLoops(-1, LoopType::Restart);
}

void CameraAnimationController::StartMenuAnimation() {
    menuAnimationSequence.Play();
}

void CameraAnimationController::StopMenuAnimation() {
    menuAnimationSequence.Pause();
    // A half-second settling turn would still be running while the flight aims the camera, so the
    // angles are set at once when a flight follows.
    if (FlybyFollows()) {
        GetTransform().SetLocalEuler(menuAnimationTweenInitialRotation);
    } else {
        Tweens::Rotate(GetTransform(), menuAnimationTweenInitialRotation, settleSeconds).SetEase(Ease::InOutSine);
    }
}

bool CameraAnimationController::FlybyFollows() {
    const GameManager* game = GameManager::instance.Get();
    // With the only-once switch on, a flight follows until one is marked as played; with it off,
    // earlier flights do not matter. Without a game manager none follows.
    return game && game->enableCameraTrackFlyby && !(game->enableCameraTrackFlybyOnlyOnce && game->cameraFlybyPlayed);
}

void CameraAnimationController::InitializeTrackAnimation() {
    // The fly-by jumps from the menu to the course; until the fader overlay covers that cut, it is shown as it is.
    StartTrackAnimation();
}

void CameraAnimationController::StartTrackAnimation() {
    const std::vector<Vec3> cameraPath = Positions(trackAnimationWaypointsCamera);
    const std::vector<Vec3> lookAtPath = Positions(trackAnimationWaypointsLookAt);
    if (!trackAnimationLookAt || cameraPath.empty() || lookAtPath.empty()) {
        // A level without a path has nothing to show: the countdown follows at once.
        StartGame();
        return;
    }
    // The sway also turns the camera, so it has to stop before the flight's first pose is set.
    StopMenuAnimation();

    Transform& camera = GetTransform();
    Transform& lookAt = *trackAnimationLookAt;
    // The point is placed first, so that the camera's opening LookAt already faces the start of
    // its path.
    lookAt.SetPosition(lookAtPath.front());
    camera.SetPosition(cameraPath.front());
    camera.LookAt(lookAt.Position());
    // The two flights are joined and last 3 s each, so they end together. As both ends of the line
    // of sight can move, the camera is aimed again at every update.
    Tweens::NewSequence(this)
        .Append(Flight(lookAt, lookAtPath))
        .Join(Flight(camera, cameraPath))
        .OnUpdate([this] {
            if (trackAnimationLookAt) GetTransform().LookAt(trackAnimationLookAt->Position());
        })
        .OnComplete([this] { FinalizeTrackAnimation(); });
}

void CameraAnimationController::FinalizeTrackAnimation() {
    Transform& camera = GetTransform();
    // Position and angles return together over 1 s, so the countdown comes 3 + 1 = 4 s after the
    // flight began. OutBack carries the camera slightly past the menu pose before it settles
    // there.
    Tweens::NewSequence(this)
        .Append(Tweens::Move(camera, menuAnimationTweenInitialPosition, returnSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Rotate(camera, menuAnimationTweenInitialRotation, returnSeconds).SetEase(Ease::OutBack))
        .OnComplete([this] { StartGame(); });
}

// Reached after the flight, or directly when the level has no usable path. A missing game panel
// skips only the countdown; the level is still prepared.
void CameraAnimationController::StartGame() {
    if (TamblinUi::Panels::game && TamblinUi::Panels::game->tweensController) {
        TamblinUi::Panels::game->tweensController->InitiateCountdown();
    }
    if (!GameManager::instance) return;
    GameManager::instance->PrepareLevel();
    // Marked after PrepareLevel, so that a FlybyFollows check made during that call is not yet
    // affected by this run.
    GameManager::instance->cameraFlybyPlayed = true;
}

}  // namespace Pelmora
