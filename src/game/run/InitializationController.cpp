/*
 * Sets the timing of the game and brings in the UI scene, listening for loaded scenes from
 * OnEnable on, before the first frame asks for one.
 */
#include "game/run/InitializationController.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/run/RunLinks.h"
#include "game/settings/ProjectConstants.h"

namespace Pelmora {
namespace {

constexpr int framesPerSecond = 60;

}  // namespace

void InitializationController::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, cameraInit);
}

void InitializationController::OnCreate() {
    Time::SetTargetFrameRate(framesPerSecond);
    Time::SetScale(1);
}

void InitializationController::OnEnable() {
    Listen(Scenes::Loaded(), &InitializationController::SceneLoaded);
}

void InitializationController::OnFirstFrame() {
    Scenes::Load(ProjectConstants::sceneNameUi);
}

void InitializationController::SceneLoaded(const std::string& name) {
    // The event reports scenes by name, so loads other than the UI scene are passed over; without
    // this test each would repeat the steps below.
    if (name != ProjectConstants::sceneNameUi) return;
    RunLinks::StartSdk();
    if (cameraInit) cameraInit->SetActive(false);
}

}  // namespace Pelmora
