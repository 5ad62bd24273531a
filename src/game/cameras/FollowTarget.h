#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Camera;
class Transform;

// The run camera of a level. While the player's car drives, the camera keeps the offset it had when the run began, so
// it moves exactly as the car does. After the final landing (`moveChange`) it chases the car and turns to face it; once
// the car has stopped (`rotateTowards`) it closes in and circles it. It never stays inside the scenery: whatever stands
// between the car and the camera pulls the camera in front of it. It shakes on landing and while the car boosts in the
// air.
class FollowTarget : public Component {
public:
    static inline Ref<FollowTarget> instance;

    Ref<Camera> camera;
    Ref<Transform> target;
    Vec3 offset{0};       // the camera's world position when the target was set
    Vec3 initialDiff{0};  // the target's world position then
    Vec3 initPosition{0};
    Quat initRotation{1, 0, 0, 0};
    bool targetIsSet = false;

    // Set by the vehicle controller: orbit once the car has stopped after the finish, chase from the final landing.
    bool rotateTowards = false;
    bool moveChange = false;

    float rotateSpeed = 20;   // degrees a second of the orbit; also scales how fast the camera turns to the car
    float moveSpeed = 20;     // how fast the camera closes in, per metre beyond the limit
    float distanceLimit = 7;  // m beyond which the camera closes in

    void Bind(Fields& fields) override;

    void SetTarget(Transform& followed);
    void RemoveTarget();

    // Back to the pose the camera had when the target was set, for the next run.
    void OnRestart();

    // A strong shake that also ends a boost shake under way.
    void OnLanding();
    // A short tremble, called at every physics step while boosting in the air; it waits while any shake runs.
    void ShakeCameraBoost();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    void Orbit(Vec3 targetPosition, float distance, float delta);
    void CloseIn(Vec3 targetPosition, float distance, float delta);
    void Aim(Vec3 targetPosition, float delta);
    void KeepOutOfScenery(Vec3 targetPosition);
};

}  // namespace Pelmora
