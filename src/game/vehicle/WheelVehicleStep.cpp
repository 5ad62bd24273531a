// The car's forces, step by step: drive and brake, boost, drift, landing assistance and downforce.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/run/GameManager.h"
#include "game/run/RunLinks.h"
#include "game/vehicle/WheelVehicle.h"

namespace Pelmora::VehicleBehaviour {
namespace {

constexpr float kmhPerMs = 3.6f;
constexpr float idleMotorTorque = 0.0001f;  // N·m
constexpr float stallPush = 7500;           // N forward for a car under control below its minimum speed
constexpr float stoppedSpeed = 5;           // km/h at which the braked car is stopped
constexpr float landedBrake = 500;          // N backwards after the landing
constexpr float landedBrakeBonusWorld = 15000;
constexpr float fullSteer = 90;         // degrees of steer angle at full steering
constexpr float straightSpeed = 4;      // km/h below which the throttle drives either way
constexpr float lateGradeDelay = 0.1f;  // s after the perfect point before a dive without a press counts as late
constexpr float minimumBoost = 0.1f;    // s of boost below which it stops
constexpr float driftMassDivisor = 7;
constexpr float driftTorque = 0.1f;
constexpr float landAssistRay = 5;                               // m ahead
constexpr float heightRay = 30;                                  // m down
constexpr float landAssistTorques[] = {-200000, -1000};          // N·m, nose up, from near to far
constexpr float landAssistNear = 2, landAssistSpan = 5;          // m
constexpr float landAssistDampFrom = 4, landAssistDampSpan = 4;  // m

GameManager& Game() {
    return *GameManager::instance;
}

}  // namespace

// The order matters: speed is measured before the forces that use it, Propel may set the handbrake
// that Drive obeys in the same step, and Steer clears the brakes that Drive then applies afresh.
void WheelVehicle::OnPhysicsStep() {
    if (!body) return;
    localGround = AnyWheelGrounded();
    if (localGround) enabledLandAssist = false;
    MeasureDiveWindow();
    // Only travel along the world's z axis counts, with its sign: 10 m/s forward is 36 km/h, while
    // sideways motion and falling add nothing.
    speed = body->Velocity().z * kmhPerMs;
    Propel();
    Steer();
    Drive();
    Boost();
    Drift();
    if (finalGroundCollided || finishGame) return;
    if (!localGround) AssistInAir();
    body->AddForce(-GetTransform().Up() * (speed * downforce * speedModifier));
}

// Progress is the share of the measured distance already covered: with qteinitDistance 40 and 10 m
// still to go, (40 - 10) / 40 = 0.75.
void WheelVehicle::MeasureDiveWindow() {
    if (!isPlayer || !checkQTE || finishQTE) return;
    const float z = body->Position().z;
    // A car that is already past the perfect point when the window starts measuring has reached it.
    qtePerfectProgress = qteinitDistance > 0 ? (qteinitDistance - (qtezPositionPerfect - z)) / qteinitDistance : 1;
    if (qtePerfectProgress >= 1) {
        // finishQTE stops the measuring while checkQTE stays set, so FinishQTE can still raise
        // Late after the delay unless checkQTE has been cleared by then.
        finishQTE = true;
        CallAfter(lateGradeDelay, &WheelVehicle::FinishQTE);
        qtePerfectProgress = 1;
    }
    Game().qteProgress = qtePerfectProgress;
}

void WheelVehicle::Propel() {
    if (canControl) {
        if (speed < minimumSpeed) body->AddForce(GetTransform().Forward() * stallPush);
        return;
    }
    if (!finishGame) return;
    if (speed > stoppedSpeed) {
        if (finalGroundCollided) body->AddForce({0, 0, -(InBonusWorld() ? landedBrakeBonusWorld : landedBrake)});
        return;
    }
    // The stop runs once per final jump, because FinishAfterTime clears finishGame; the handbrake
    // keeps the wheels braked from then on.
    if (isPlayer) RunLinks::CameraTurnToCar();
    throttle = 0;
    body->SetVelocity(Vec3(0));
    handbrake = true;
    FinishAfterTime();
}

void WheelVehicle::Steer() {
    // Each step closes the share steerSpeed of the gap to the target: from 0 towards 0.5 × 90 = 45
    // degrees, a steerSpeed of 0.1 first gives 4.5. At 1, as in the final jump, the wheels get
    // there at once.
    for (WheelCollider* wheel : turnWheels)
        wheel->steerAngle = Lerp(wheel->steerAngle, steering * fullSteer, steerSpeed);
    for (WheelCollider* wheel : wheels) wheel->brakeTorque = 0;
}

void WheelVehicle::Drive() {
    if (handbrake) {
        for (WheelCollider* wheel : wheels) {
            wheel->motorTorque = idleMotorTorque;
            wheel->brakeTorque = brakeForce;
        }
        return;
    }
    // A throttle against the motion brakes instead: at 30 km/h, -0.5 brakes with half of
    // brakeForce, but at 3 km/h it already drives backwards.
    if (std::abs(speed) < straightSpeed || Sign(speed) == Sign(throttle)) {
        // At 100 km/h with a speedModifier of 2, the curve is read at 50 and its torque doubled.
        // The drive wheels share the result equally; the lower bound of 1 avoids a division by
        // zero.
        const float torque = throttle * motorTorque.Evaluate(speed / speedModifier) * diffGearing /
                             float(std::max<std::size_t>(driveWheels.size(), 1)) * speedModifier;
        for (WheelCollider* wheel : driveWheels) wheel->motorTorque = torque;
        return;
    }
    for (WheelCollider* wheel : wheels) wheel->brakeTorque = std::abs(throttle) * brakeForce;
}

void WheelVehicle::Boost() {
    const bool firstPlaying = !boostParticles.empty() && boostParticles.front() && boostParticles.front()->IsPlaying();
    if (boosting && allowBoost && boost > minimumBoost) {
        body->AddForce(GetTransform().Forward() * boostForce);
        // The boost is counted in seconds, so 3 s of it lasts about 2.9 s before minimumBoost ends
        // it.
        boost = std::max(boost - Time::Delta(), 0.0f);
        if (isPlayer) {
            Game().nosPercentageValue = boost / maxBoost;
            if (!IsGrounded()) RunLinks::CameraShakeBoost();
        }
        if (!firstPlaying) {
            for (const Ref<ParticleSystem>& particles : boostParticles) {
                if (particles) particles->Play();
            }
        }
        if (boostSource && !boostSource->IsPlaying()) boostSource->Play();
        return;
    }
    if (firstPlaying) {
        for (const Ref<ParticleSystem>& particles : boostParticles) {
            if (particles) particles->Stop();
        }
    }
    if (boostSource && boostSource->IsPlaying()) boostSource->Stop();
}

// steerAngle is a divisor here and must not be 0. Without steering the car gets a plain push to
// its left; with steering the push scales with mass, speed and throttle, so at throttle 0 only the
// torque turns the car.
void WheelVehicle::Drift() {
    if (!drift || !allowDrift) return;
    const Transform& transform = GetTransform();
    Vec3 direction = -transform.Right();
    if (steering != 0) {
        direction *= body->Mass() * speed / driftMassDivisor * throttle * steering / steerAngle;
    }
    const Vec3 turn = transform.Up() * (driftTorque * steering / steerAngle);
    body->AddForce(direction * driftIntensity);
    // VelocityChange leaves the car's inertia out, so light and heavy cars turn alike.
    body->AddTorque(turn * driftIntensity, ForceMode::VelocityChange);
}

void WheelVehicle::AssistInAir() {
    const Transform& transform = GetTransform();
    const Vec3 at = body->Position();
    if (const auto ahead = Physics::Raycast(at, transform.Forward(), landAssistRay, raycastLayer)) {
        if (enabledLandAssist || !Game().onePlayer) {
            const float d = ahead->distance;
            // At 2 m or nearer the torque is the full -200000; at 4.5 m the share is 0.5 and gives
            // -100500. The 5 m ray keeps the share at 0.6 or less.
            const float torque =
                Lerp(landAssistTorques[0], landAssistTorques[1], std::max((d - landAssistNear) / landAssistSpan, 0.0f));
            body->AddTorque({torque, 0, 0});
            if (d < landAssistDampFrom && ahead->point.y < at.y) {
                // The fall slows as the nose nears the ground.
                const Vec3 velocity = body->Velocity();
                const float share = std::max((d - landAssistNear) / landAssistDampSpan, 0.0f);
                // At 3 m the share is 0.25, so each step leaves a quarter of the vertical speed;
                // at 2 m or less none remains. Sideways speed is dropped too.
                body->SetVelocity({0, Lerp(0, velocity.y, share), velocity.z});
            }
        }
    }
    if (const auto below = Physics::Raycast(at, -transform.Up(), heightRay, raycastLayer)) {
        // Set while the ground falls away, as from 12 m to 12.4 m, and cleared otherwise. Without
        // a hit both values stay as they were.
        shouldDive = lastDistance < below->distance;
        lastDistance = below->distance;
    }
}

}  // namespace Pelmora::VehicleBehaviour
