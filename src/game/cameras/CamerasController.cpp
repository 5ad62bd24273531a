/*
 * Looks up the cameras that the scene left unbound, and publishes the instance only afterwards, so
 * whoever reaches it finds the lookups already done.
 */
#include "game/cameras/CamerasController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace Pelmora {

void CamerasController::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, canvasUi, cameraMain, cameraUi);
}

void CamerasController::OnCreate() {
    if (!cameraMain) cameraMain = Camera::Main();
    if (!cameraUi) {
        if (SceneObject* tagged = Scenes::FindWithTag("UI Camera")) cameraUi = tagged->Find<Camera>();
    }
    instance = this;
}

}  // namespace Pelmora
