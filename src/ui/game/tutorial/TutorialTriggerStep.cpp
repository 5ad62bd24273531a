#include "ui/game/tutorial/TutorialTriggerStep.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/run/GameManager.h"

namespace Pelmora::Tutorial {

void TutorialTriggerStep::Bind(Fields& fields) {
    PELMORA_BIND(fields, stepToExecute);
}

void TutorialTriggerStep::OnCreate() {
    // Kept while the volume is switched off, and ended with it.
    if (GameManager::instance) GameManager::instance->onResetLevel.Subscribe(this, &TutorialTriggerStep::EnableObject);
}

void TutorialTriggerStep::EnableObject() {
    Object().SetActive(true);
}

}  // namespace Pelmora::Tutorial
