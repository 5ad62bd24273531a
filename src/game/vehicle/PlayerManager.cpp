/*
 * Fills, colours, fades and turns the text of a car's name tag. Each tag starts as a rival's in
 * OnCreate, and SetForPlayer then converts the one on the player's car. That order matters,
 * because OnCreate clears isPlayerCar and may replace the text.
 */
#include "game/vehicle/PlayerManager.h"

#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "game/settings/SaveDataManager.h"
#include "game/vehicle/PlayersDataController.h"

namespace Pelmora {
namespace {

constexpr float hideDuration = 0.5f;  // s

}  // namespace

void PlayerManager::Bind(Fields& fields) {
    PELMORA_BIND(fields, textPlayerName);
}

void PlayerManager::OnCreate() {
    // Without a manager or a name list, the tag keeps the text it already has.
    if (GameManager::instance && GameManager::instance->playersDataController) {
        textPlayerName->text = GameManager::instance->playersDataController->GetName();
    }
    isPlayerCar = false;
}

void PlayerManager::SetForPlayer() {
    isPlayerCar = true;
    if (!RemoteParameters::GetParameter(ProjectConstants::rpAllowPlayerPersonalization,
                                        ProjectConstants::rpValueAllowPlayerPersonalization)) {
        textPlayerName->Object().SetActive(false);
        return;
    }
    textPlayerName->text = SaveDataManager::GetString(ProjectConstants::ppPlayerNicknameManual, "");
    textPlayerName->color = ProjectConstants::colorGreen;
    textPlayerName->Object().SetActive(true);
}

void PlayerManager::Hide() {
    // The callbacks hold a reference to the text itself, so it has to outlive the half-second
    // fade.
    TextMesh& name = *textPlayerName;
    Tweens::Alpha(
        name, [&name] { return name.color; }, [&name](Color color) { name.color = color; }, 0, hideDuration)
        .SetEase(Ease::InOutSine)
        .OnComplete([&name] { name.Object().SetActive(false); });
}

void PlayerManager::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Transform& transform = GetTransform();
    const Quat turn = camera->GetTransform().Rotation();
    // The target lies along the camera's forward direction, not at the camera, so the tag takes
    // the camera's own orientation and stays parallel to the screen wherever it stands.
    transform.LookAt(transform.Position() + turn * Axis::forward, turn * Axis::up);
}

}  // namespace Pelmora
