// What the level's tagged volumes and the final ground do to a car: the phases of a run.
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/QTETrigger.h"
#include "game/run/BestJumpController.h"
#include "game/run/GameManager.h"
#include "game/run/RunLinks.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"
#include "game/vehicle/WheelVehicle.h"

namespace Pelmora::VehicleBehaviour {
namespace {

constexpr float idleMotorTorque = 0.0001f;    // N·m
constexpr float coastMotorTorque = 0.00001f;  // N·m in the final flight
constexpr float launchSpring = 120000;        // N/m: stiff wheels for the landing
constexpr float launchDamper = 100;           // N·s/m
constexpr float diveWindowDelay = 0.2f;       // s after entering the window before it measures
// The final ground stops a landed car within seconds, however it lands.
constexpr float landedDrag = 1;
constexpr float landedAngularDrag = 5;

GameManager& Game() {
    return *GameManager::instance;
}

}  // namespace

void WheelVehicle::OnTriggerEnter(Collider& other) {
    if (!canControl) return;
    const std::string& tag = other.Object().tag;
    if (tag == "FinalJump") {
        EnterFinalJump();
    } else if (tag == "AIForceDive") {
        forceDive = true;
    } else if (tag == "DisableDive") {
        disableDive = true;
        if (isPlayer) {
            Game().ShowNosBar();
            if (InBonusWorld()) RunLinks::SlideInBonusContainer();
        }
    } else if (tag == "Finish") {
        if (isPlayer) TriggerFinishGame();
    } else if (tag == "QTE") {
        if (!isPlayer) return;
        Game().qteProgress = 0;
        CallAfter(diveWindowDelay, &WheelVehicle::StartQTE);
        const QTETrigger* window = other.Object().FindInParents<QTETrigger>();
        qtezPositionPerfect = window ? window->perfectDiveZPosition : other.GetTransform().Position().z;
        Game().qteStart.Raise();
    } else if (tag == "FailJump") {
        EnterFailJump();
    } else if (tag == "LandAssist") {
        enabledLandAssist = true;
    } else if (tag == "Tutorial") {
        // A rival ahead must not take the player's step away.
        if (!isPlayer) return;
        RunLinks::ExecuteTutorial(other.Object());
        other.Object().SetActive(false);
    }
}

void WheelVehicle::EnterFinalJump() {
    if (isPlayer) RunLinks::SlideOutSkipButton();
    canControl = false;
    body->SetConstraints(BodyConstraints::None);
    finishGame = true;
    drift = true;
    throttle = 0;
    downforce = 0;
    // The car veers as it drifts through the air, except in a bonus world, whose walls stand straight ahead.
    if (!InBonusWorld()) steering = Random().Range(-1.0f, 1.0f);
    steerSpeed = 1;
    for (WheelCollider* wheel : wheels) {
        wheel->motorTorque = coastMotorTorque;
        wheel->suspensionSpring.spring = launchSpring;
        wheel->suspensionSpring.damper = launchDamper;
    }
}

void WheelVehicle::EnterFailJump() {
    for (WheelCollider* wheel : wheels) {
        wheel->motorTorque = idleMotorTorque;
        wheel->brakeTorque = brakeForce;
    }
    if (speedParticles) speedParticles->Stop();
    if (!isPlayer) return;
    allowBoost = false;
    canControl = false;
    finalGroundCollided = false;
    Game().GameFail();
    throttle = 0;
}

void WheelVehicle::OnCollisionEnter(const Collision& collision) {
    if (!finishGame || collision.Tag() != "FinalGround") return;
    LandOnFinalGround();
}

void WheelVehicle::LandOnFinalGround() {
    if (speedParticles) speedParticles->Stop();
    allowBoost = false;
    if (InBonusWorld()) {
        throttle = 0;
    } else {
        steering = Random().Range(-1.0f, 1.0f);
    }
    for (WheelCollider* wheel : wheels) wheel->motorTorque = coastMotorTorque;
    if (!finalGroundCollided) {
        body->SetDrag(landedDrag);
        body->SetAngularDrag(landedAngularDrag);
    }
    if (isPlayer && !isSetBestJump) {
        Game().PlayerLanded();
        RunLinks::CameraLanded();
        CheckBestJump();
        RunLinks::SlideOutBoostBar();
    }
    finalGroundCollided = true;
}

void WheelVehicle::CheckBestJump() {
    isSetBestJump = true;
    const float z = GetTransform().Position().z;
    SaveDataManager::SetFloat(ProjectConstants::ppLastJump, z);
    // A bonus world is a course of its own: its landing says nothing of the selected level's best.
    const int level = Game().currentSelectedLevel;
    if (InBonusWorld() || z <= BestJumpController::StoredBestJump(level)) {
        RunLinks::ShowJumpRecord(false);
        return;
    }
    BestJumpController::StoreBestJump(level, z);
    RunLinks::ShowJumpRecord(true);
    if (BestJumpController::instance) BestJumpController::instance->NewBestJumpSet();
}

void WheelVehicle::TriggerFinishGame() {
    if (finishRechedTriggered) return;
    finishRechedTriggered = true;
    Game().FinishLineReached();
    Game().metaReached = true;
}

void WheelVehicle::FinishAfterTime() {
    if (isPlayer) {
        Game().checkVelocity = true;
        Game().gameStarted = false;
    }
    finishGame = false;
}

void WheelVehicle::StartQTE() {
    checkQTE = true;
    finishQTE = false;
    const float z = body->Position().z;
    qteinitDistance = qtezPositionPerfect - z;
}

void WheelVehicle::FinishQTE() {
    if (checkQTE) Game().qteFinish.Raise(QteResult::Late);
    checkQTE = false;
    finishQTE = false;
}

}  // namespace Pelmora::VehicleBehaviour
