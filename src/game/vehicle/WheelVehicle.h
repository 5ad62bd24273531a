#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Pelmora {
class AudioSource;
class ParticleSystem;
class PlayerManager;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace Pelmora

namespace Pelmora::VehicleBehaviour {

// Drives a car down a course that runs towards +z, for the player or for a rival. Held, the finger gives throttle on
// the road and dives the nose in the air; released, the car brakes and pitches up. Tagged trigger volumes of the level
// move it through the phases of a run: the dive window, the end of diving, the final ramp after which holding boosts,
// the finish and the fail zone. The landing on the final ground measures the jump and brakes the car to a stop. The
// car keeps to its lane and turns about x alone.
class WheelVehicle : public Component, public CollisionHandler {
public:
    // Tuning; a template may set any of it.
    LayerMask raycastLayer = LayerMask{Layer::Ground};   // what the landing and height rays hit
    float velocityAngularDown = 1;                       // rad/s of pitch while diving
    float velocityAngularUp = -0.5f;                     // rad/s of pitch while released in the air
    float velocityDrop = 1.5f;                           // dive force factor
    float breakStrength = -0.5f;                         // throttle while released on the road
    float breakSpeedLimiter = 3;                         // km/h above which a released car brakes
    float minimumSpeed = 5;                              // km/h below which a car under control is pushed
    Curve motorTorque{{{0, 200}, {50, 300}, {200, 0}}};  // N·m by km/h
    float diffGearing = 4;
    float brakeForce = 1500;  // N·m
    float steerAngle = 30;    // divisor of the drift forces
    float steerSpeed = 0.2f;  // steering interpolation per step
    float driftIntensity = 1;
    float downforce = 1;
    bool allowDrift = true;
    bool allowBoost = true;
    float maxBoost = 10;      // s of boosting
    float boostForce = 5000;  // N
    Ref<Transform> centerOfMass;
    // The driven and the steered wheels; without a list, every wheel drives and the front ones steer.
    std::vector<Ref<WheelCollider>> driveWheel;
    std::vector<Ref<WheelCollider>> turnWheel;
    std::vector<Ref<ParticleSystem>> gasParticles;
    std::vector<Ref<ParticleSystem>> boostParticles;
    Ref<ParticleSystem> speedParticles;
    Ref<AudioSource> boostSource;
    Ref<PlayerManager> myManager;  // the name tag

    // Set by the spawner.
    bool isPlayer = true;
    float speedModifier = 1;  // the car's strength
    float finishLineZPosition = 0;

    // The state of a run.
    bool canControl = true;     // false after the final ramp or a fail
    float boost = 10;           // s left
    float qteDiveModifier = 1;  // the player's dive strength, set by the grade
    float steering = 0;         // -1 to 1
    float throttle = 0;         // -1 to 1
    bool handbrake = false;
    bool drift = false;
    bool boosting = false;
    float speed = 0;  // km/h along +z

    bool IsGrounded() const;
    void ResetPos();

    void Bind(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void SetParameters();
    void FollowPointer();
    void DriveAsRival();
    void Dive(float strength);
    void WatchUpsideDown();
    void MeasureDiveWindow();
    void Propel();
    void Steer();
    void Drive();
    void Boost();
    void Drift();
    void AssistInAir();
    void TriggerFinishGame();
    void FinishAfterTime();
    void StartQTE();
    void FinishQTE();
    void CheckBestJump();
    void EnterFinalJump();
    void EnterFailJump();
    void LandOnFinalGround();
    bool InBonusWorld() const;
    bool AnyWheelGrounded() const;

    Ref<Rigidbody> body;
    std::vector<WheelCollider*> wheels;
    std::vector<WheelCollider*> driveWheels;
    std::vector<WheelCollider*> turnWheels;
    Vec3 spawnPosition{0};
    Quat spawnRotation{1, 0, 0, 0};
    float baseXPosition = 0;
    bool localGround = false;  // a wheel touched the ground in the last step
    bool particleIsPlaying = false;
    float timeInAir = 0;  // s, of a rival
    float timeOnGround = 0;
    float timeToRunBoost = 0;
    float timeToDive = 0;
    bool shouldDive = false;  // a rival's height above the ground grows
    float lastDistance = 0;
    float timeUpsideDown = 0;
    bool finishRechedTriggered = false;
    bool enabledLandAssist = false;
    bool forceDive = false;
    bool disableDive = false;
    bool finishGame = false;  // in the final flight or braking after it
    bool finalGroundCollided = false;
    bool isSetBestJump = false;
    // The dive window.
    bool checkQTE = false;
    bool finishQTE = false;
    float qtePerfectProgress = 0;
    float qtezPositionPerfect = 0;
    float qteinitDistance = 0;
};

}  // namespace Pelmora::VehicleBehaviour
