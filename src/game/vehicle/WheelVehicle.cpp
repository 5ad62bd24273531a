// The car's set-up and what it does every frame: the finger, the rivals' own driving, and the lane it keeps.
#include "game/vehicle/WheelVehicle.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/run/GameManager.h"
#include "game/vehicle/DiveGrade.h"
#include "game/vehicle/PlayerManager.h"
#include "game/vehicle/VehicleStrength.h"

namespace Pelmora::VehicleBehaviour {
namespace {

constexpr float idleMotorTorque = 0.0001f;  // N·m that keeps a wheel awake without driving it
constexpr float slowSpeed = 3;              // km/h below which the car neither pitches nor dives
constexpr float diveForceUnit = 5000;       // N per unit of velocityDrop
constexpr float strongestDive = 3.5f;       // of speedModifier
constexpr float rivalSpread[] = {0.85f, 1.05f};
constexpr float firstWorldRivalShare = 0.7f;  // rivals' strength in levels 1 to 4
constexpr float firstWorldRivalDive[] = {0.9f, 1.2f};
constexpr int firstWorldLastLevel = 4;
constexpr float hardLevelExtraMass = 100;          // kg
constexpr float rivalBoostDelay[] = {0.1f, 0.5f};  // s in the final flight
constexpr float rivalDiveDelay[] = {0.2f, 1.0f};   // s in the air
constexpr float rivalGroundedAfter = 0.2f;         // s on the ground before a forced dive ends
constexpr float speedParticlesFrom = 15;           // km/h
constexpr float upsideDownSpeed = 1;               // km/h
constexpr float upsideDownSeconds = 1;
constexpr float lowestPitch = -35, highestPitch = 40;  // degrees
constexpr float exhaustLerp = 0.1f;
constexpr float exhaustRates[] = {30, 100};  // particles a second
constexpr float exhaustPerThrottle = 150;

// The instance is dereferenced unchecked, so the GameManager has to exist before a car runs its
// first frame.
GameManager& Game() {
    return *GameManager::instance;
}

}  // namespace

void WheelVehicle::Bind(Fields& fields) {
    PELMORA_BIND(fields, raycastLayer, velocityAngularDown, velocityAngularUp, velocityDrop, breakStrength,
                 breakSpeedLimiter, minimumSpeed, motorTorque, diffGearing, brakeForce, steerAngle, steerSpeed,
                 driftIntensity, downforce, allowDrift, allowBoost, maxBoost, boostForce);
    PELMORA_BIND_OPTIONAL(fields, centerOfMass, driveWheel, turnWheel, gasParticles, boostParticles, speedParticles,
                          boostSource, myManager);
}

bool WheelVehicle::IsGrounded() const {
    // Inactive wheels count as touching, so they cannot keep the car airborne. With no wheels at
    // all the result is true.
    return std::ranges::all_of(wheels, [](const WheelCollider* wheel) {
        return !wheel->Object().IsActiveInHierarchy() || wheel->IsGrounded();
    });
}

bool WheelVehicle::AnyWheelGrounded() const {
    // Unlike IsGrounded, this asks every wheel regardless of its active state, and is false for a
    // car without wheels.
    return std::ranges::any_of(wheels, [](const WheelCollider* wheel) { return wheel->IsGrounded(); });
}

bool WheelVehicle::InBonusWorld() const {
    return Game().bonusWasPlayed;
}

void WheelVehicle::OnFirstFrame() {
    GameManager& game = Game();
    const int level = game.currentSelectedLevel;
    isSetBestJump = false;
    baseXPosition = GetTransform().Position().x;
    game.nosPercentageValue = 1;
    // This halved boost is set for every car first. SetParameters replaces it for a rival that
    // does not share the player's parameters.
    maxBoost = VehicleStrength::HalvedOnHardLevels(
        VehicleStrength::MaxBoost(game.upgrades.upgradeLevelBoost, game.boostUpgradeModifier), level);
    boost = maxBoost;

    // The body has to be found before SetParameters runs, which otherwise returns without
    // adjusting the mass.
    body = Object().Find<Rigidbody>();
    spawnPosition = GetTransform().Position();
    spawnRotation = GetTransform().Rotation();
    if (body && centerOfMass) body->SetCenterOfMass(centerOfMass->LocalPosition());

    wheels = Object().FindAllInChildren<WheelCollider>();
    for (WheelCollider* wheel : wheels) wheel->motorTorque = idleMotorTorque;
    const auto listed = [](const std::vector<Ref<WheelCollider>>& refs) {
        std::vector<WheelCollider*> found;
        for (const Ref<WheelCollider>& ref : refs) {
            if (ref) found.push_back(ref.Get());
        }
        return found;
    };
    // The fallback to all wheels depends on the bound list being empty; a list holding nothing but
    // unset references yields no driven wheels.
    driveWheels = driveWheel.empty() ? wheels : listed(driveWheel);
    turnWheels = listed(turnWheel);
    if (turnWheel.empty()) {
        for (WheelCollider* wheel : wheels) {
            // A positive z in the car's own space means the wheel sits ahead of the car's origin.
            if (GetTransform().ToLocal(wheel->GetTransform().Position()).z > 0) turnWheels.push_back(wheel);
        }
    }
    SetParameters();

    timeToRunBoost = Random().Range(rivalBoostDelay[0], rivalBoostDelay[1]);
    timeToDive = Random().Range(rivalDiveDelay[0], rivalDiveDelay[1]);
    game.checkVelocity = false;
}

// Meant to run once per car, because the new mass is computed from the current one and a second
// call would compound the change.
void WheelVehicle::SetParameters() {
    GameManager& game = Game();
    const int level = game.currentSelectedLevel;
    // The player, and rivals that share the player's parameters, keep the speedModifier they came
    // with and the boost from OnFirstFrame.
    if (!isPlayer && !game.sameParametersOnAi) {
        speedModifier =
            VehicleStrength::RivalSpeedModifier(game.upgrades.upgradeLevelEngine, game.engineUpgradeModifier);
        maxBoost = VehicleStrength::MaxBoost(game.upgrades.upgradeLevelBoost, game.boostUpgradeModifier);
        speedModifier *= Random().Range(rivalSpread[0], rivalSpread[1]);
        maxBoost *= Random().Range(rivalSpread[0], rivalSpread[1]);
        if (game.currentLevel <= firstWorldLastLevel) {
            const float dive = Random().Range(firstWorldRivalDive[0], firstWorldRivalDive[1]);
            speedModifier *= firstWorldRivalShare;
            maxBoost *= firstWorldRivalShare;
            qteDiveModifier = dive;
        } else {
            qteDiveModifier = 1;
        }
        // Halving comes last, so it also halves the effect of the random spread: 1.4 spread by
        // 1.05 is 1.47, which becomes 1.235.
        speedModifier = VehicleStrength::HalvedOnHardLevels(speedModifier, level);
        maxBoost = VehicleStrength::HalvedOnHardLevels(maxBoost, level);
        // The tank is refilled because OnFirstFrame filled it to the earlier maximum.
        boost = maxBoost;
    }
    if (!body) return;
    // Stronger cars are lighter.
    float mass = body->Mass() * (1 - 0.1f * (speedModifier - 1));
    if (level >= VehicleStrength::halvedFromLevel) mass += hardLevelExtraMass;
    body->SetMass(mass);
}

void WheelVehicle::OnFrame() {
    GameManager& game = Game();
    // The finish line is tested ahead of the guard below, so crossing it still counts after the
    // final landing.
    if (isPlayer && !finishRechedTriggered && finishLineZPosition < GetTransform().Position().z) TriggerFinishGame();
    if (finalGroundCollided || !game.gameStarted || !body) return;

    // Once diving is disabled, the nose is turned up in the air. The driving code further down may
    // set another pitch rate in the same frame.
    if (disableDive && !localGround && speed > slowSpeed) body->SetAngularVelocity({-1, 0, 0});
    for (const Ref<ParticleSystem>& exhaust : gasParticles) {
        if (!exhaust) continue;
        if (!exhaust->IsPlaying()) exhaust->Play();
        // A throttle of 0.5 asks for 75 particles a second; a braking throttle of -0.5 gives -75
        // and is raised to 30.
        const float wanted = std::clamp(throttle * exhaustPerThrottle, exhaustRates[0], exhaustRates[1]);
        // The rate moves a tenth of the remaining way each frame, from 30 to 37 when 100 is
        // wanted, but the handbrake cuts it at once.
        exhaust->rateOverTime = handbrake ? 0 : Lerp(exhaust->rateOverTime, wanted, exhaustLerp);
    }
    if (isPlayer) {
        FollowPointer();
    } else {
        DriveAsRival();
    }
    if (isPlayer && speedParticles) {
        // The flag limits Play and Stop to changes of state. At exactly 15 km/h neither branch
        // runs and the effect stays as it is.
        if (speed > speedParticlesFrom && !particleIsPlaying) {
            speedParticles->Play();
            particleIsPlaying = true;
        } else if (speed < speedParticlesFrom && particleIsPlaying) {
            speedParticles->Stop();
            particleIsPlaying = false;
        }
    }
    WatchUpsideDown();
}

// Needs a body, which OnFrame checks before either driver is called. With a velocityDrop of 1.5, a
// speedModifier of 1 and a strength of 1.3, the downward force is 9750 N.
void WheelVehicle::Dive(float strength) {
    body->SetAngularVelocity({velocityAngularDown, 0, 0});
    // A force added in a frame counts by the frame's length, so the dive is as strong at any frame rate.
    body->AddForce({0, -velocityDrop * diveForceUnit * std::min(speedModifier, strongestDive) * strength, 0});
}

void WheelVehicle::FollowPointer() {
    GameManager& game = Game();
    const PointerState pointer = Input::Pointer();
    // The press is handled before the hold, so a dive that begins in this frame already uses the
    // new factor.
    if (pointer.pressed) {
        if (checkQTE) {
            // Clearing the flag lets one press be graded and makes later ones ungraded. A press at
            // progress 0.6 is Good and sets the factor to 1.3.
            checkQTE = false;
            const QteResult grade = DiveGrade::Of(qtePerfectProgress);
            qteDiveModifier = DiveGrade::DiveFactor(grade, qteDiveModifier);
            game.qteFinish.Raise(grade);
        } else {
            const bool helped = game.currentLevel <= firstWorldLastLevel && game.uiDisableQteComponent;
            // An ungraded press replaces the factor of an earlier grade, so a Perfect's 1.8 does
            // not carry over to the next dive.
            qteDiveModifier = helped ? DiveGrade::ungradedFactorFirstWorldWithoutRing : DiveGrade::ungradedFactor;
        }
    }
    // Without control the same hold becomes boosting, and the throttle keeps its last value.
    if (!canControl) {
        boosting = pointer.held;
        return;
    }
    if (pointer.held) {
        throttle = 1;
        if (!IsGrounded() && !disableDive) Dive(qteDiveModifier);
        return;
    }
    throttle = speed > breakSpeedLimiter ? breakStrength : 0;
    if (speed > slowSpeed && !IsGrounded()) body->SetAngularVelocity({velocityAngularUp, 0, 0});
}

void WheelVehicle::DriveAsRival() {
    // This stays 0 on the ground even while timeInAir still holds a value, so ground contact ends
    // a rival's boosting and unforced dive at once.
    float airborne = 0;  // s in the air, 0 on the ground
    if (IsGrounded()) {
        timeOnGround += Time::Delta();
        // A shorter touch does not clear the air time: after 0.5 s of flight and a 0.1 s bounce,
        // counting resumes from 0.5 s.
        if (timeOnGround > rivalGroundedAfter) {
            forceDive = false;
            timeInAir = 0;
        }
    } else {
        timeInAir += Time::Delta();
        timeOnGround = 0;
        airborne = timeInAir;
    }
    if (!canControl) {
        boosting = airborne > timeToRunBoost;
        return;
    }
    throttle = 1;
    // A forced dive needs neither the delay nor a growing height, and it persists through brief
    // ground contact.
    if ((airborne > timeToDive && shouldDive) || forceDive) {
        if (speed > slowSpeed && !disableDive) Dive(1);
    } else if (airborne > 0 && speed > slowSpeed) {
        body->SetAngularVelocity({velocityAngularUp, 0, 0});
    }
}

void WheelVehicle::WatchUpsideDown() {
    if (!canControl || finishGame || speed >= upsideDownSpeed) return;
    // Positive once the car's up direction points below the horizon, that is, when it has tipped
    // by more than 90 degrees.
    if (Dot(GetTransform().Up(), -Axis::up) > 0) {
        timeUpsideDown += Time::Delta();
        if (timeUpsideDown > upsideDownSeconds) ResetPos();
    } else {
        timeUpsideDown = 0;
    }
}

void WheelVehicle::ResetPos() {
    Console::Error("<<<< RESET POS EXECUTION");
    const Vec3 at = body->Position();
    // Height and distance come from the present position, so the car keeps its progress: from y 2,
    // z 140 it goes to y 3, z 140, back in its spawn lane.
    body->SetPosition({spawnPosition.x, at.y + 1, at.z});
    body->SetRotation(spawnRotation);
    // Both velocities are cleared so that the righted car does not carry on with its old tumble.
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
    timeUpsideDown = 0;
}

void WheelVehicle::OnAfterFrame() {
    // After the landing in a normal level the car may veer and spin freely.
    if (finalGroundCollided && !InBonusWorld()) return;
    Transform& transform = GetTransform();
    // The angle has to be signed before clamping: a nose raised by 10 degrees may read as 350,
    // which would otherwise be clamped to 40.
    const float pitch = std::clamp(SignedAngle(transform.Euler().x), lowestPitch, highestPitch);
    // Yaw and roll are discarded every frame, and x is put back below, which undoes any sideways
    // push from the physics.
    transform.SetEuler({pitch, 0, 0});
    const Vec3 at = transform.Position();
    transform.SetPosition({baseXPosition, at.y, at.z});
}

}  // namespace Pelmora::VehicleBehaviour
