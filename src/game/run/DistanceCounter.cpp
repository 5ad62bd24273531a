/*
 * Turns the car's z into a share of the course and that share into metres. Setup supplies the car
 * and its starting z, while the end and jump-start points are fields that must be set to match the
 * level. During a started game each frame sends the jump distance to the run's display, and the
 * whole distance to an optional text.
 */
#include "game/run/DistanceCounter.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Culture.h"
#include "game/run/GameManager.h"
#include "game/run/RunLinks.h"

namespace Pelmora {

void DistanceCounter::Bind(Fields& fields) {
    PELMORA_BIND(fields, waitForSetup);
    PELMORA_BIND_OPTIONAL(fields, textDistance);
}

void DistanceCounter::OnCreate() {
    if (instance) {
        Object().SetActive(false);
        return;
    }
    instance = this;
}

std::string DistanceCounter::MetresText(float metres) {
    if (metres < 0) return "0m";
    return Culture::FormatNumber(metres, 1, 1, false) + "m";
}

void DistanceCounter::Setup(SceneObject& car) {
    movableObject = car;
    // The start is wherever the car stands now, so Setup belongs after the car is placed.
    startZ = car.GetTransform().Position().z;
    isSetupDone = true;
}

float DistanceCounter::CarZ() const {
    return movableObject ? movableObject->GetTransform().Position().z : 0;
}

float DistanceCounter::GetDistancePercentage() const {
    return (CarZ() - startZ) / (endZ - startZ);
}

float DistanceCounter::GetJumpDistancePercentage() const {
    // Without a car CarZ gives 0, which would pass for a real position, so that case is answered
    // here.
    return movableObject ? GetJumpDistancePercentage(CarZ()) : 0;
}

float DistanceCounter::GetJumpDistancePercentage(float z) const {
    // With a jump start at 20 and a finish at 120, z 95 gives 0.75, which is 150 m on a 200 m
    // course.
    return (z - startZJump) / (endZ - startZJump);
}

std::string DistanceCounter::GetDistanceInMeters() const {
    return MetresText(GetDistancePercentage() * distanceToReachInMeters);
}

std::string DistanceCounter::GetJumpDistanceInMetersOnly() const {
    return MetresText(GetJumpDistancePercentage() * distanceToReachInMeters);
}

std::string DistanceCounter::GetJumpDistanceInMetersOnly(float z, int level) const {
    // The length comes from `level`, but the end points are this counter's own, so both must
    // belong to the same level.
    return MetresText(GetJumpDistancePercentage(z) * CourseMeters(level));
}

void DistanceCounter::OnFrame() {
    if ((waitForSetup && !isSetupDone) || !GameManager::instance || !GameManager::instance->gameStarted) return;
    if (textDistance) textDistance->text = GetDistanceInMeters();
    RunLinks::ShowDistance(GetJumpDistanceInMetersOnly());
}

}  // namespace Pelmora
