#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Pelmora {

class Transform;

// The menu camera of the game scene. From its first frame it sways slowly about x; when a run is prepared it settles
// back to its menu pose. Before a run it can fly over the course along two paths, one for itself and one for the point
// it looks at, and return to its menu pose before the countdown starts.
class CameraAnimationController : public Component {
public:
    static inline Ref<CameraAnimationController> instance;

    float menuAnimationTweenStrength = 1;  // degrees of tilt about x
    float menuAnimationTweenDuration = 4;  // s of each half of the sway

    // The menu pose, recorded in the first frame: the world position and the Euler angles of the local rotation.
    Vec3 menuAnimationTweenInitialPosition{0};
    Vec3 menuAnimationTweenInitialRotation{0};
    float menuAnimationTweenRotationXmax = 0;
    Sequence menuAnimationSequence;

    // The fly-by: the point looked at, and the waypoints of the camera and of that point, the first ones being where
    // each starts. A level that flies by gives at least one of each.
    Ref<Transform> trackAnimationLookAt;
    std::vector<Ref<Transform>> trackAnimationWaypointsCamera;
    std::vector<Ref<Transform>> trackAnimationWaypointsLookAt;

    void Bind(Fields& fields) override;

    void StartMenuAnimation();
    // Pauses the sway and settles the camera at its menu angles: at once when a fly-by follows, else over 0.5 s.
    void StopMenuAnimation();

    // Flies over the course while the screen is covered, then back to the menu pose, and starts the run's countdown.
    void InitializeTrackAnimation();
    void StartTrackAnimation();

protected:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void FinalizeTrackAnimation();
    void StartGame();
    static bool FlybyFollows();
};

}  // namespace Pelmora
