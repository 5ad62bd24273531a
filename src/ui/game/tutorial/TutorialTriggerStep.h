#pragma once

#include "engine/scene/Component.h"
#include "ui/game/tutorial/TutorialStep.h"

namespace Pelmora::Tutorial {

// A volume in a level where the car asks for a tutorial step. The car switches the volume off as it passes, and every
// reset of the level switches it on again, so that each attempt meets it once.
class TutorialTriggerStep : public Component {
public:
    TutorialStep stepToExecute = TutorialStep::None;

    void Bind(Fields& fields) override;
    void EnableObject();

protected:
    void OnCreate() override;
};

}  // namespace Pelmora::Tutorial
