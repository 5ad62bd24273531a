#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class SceneObject;
class TextMesh;

// The name tag above a car, turned to the camera: a rival's name from the shuffled pool, or the player's nickname in
// green. The tags fade out when the run starts.
class PlayerManager : public Component {
public:
    Ref<TextMesh> textPlayerName;
    bool isPlayerCar = false;

    void SetForPlayer();
    void Hide();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnAfterFrame() override;
};

}  // namespace Pelmora
