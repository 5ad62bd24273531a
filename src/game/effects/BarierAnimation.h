#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Transform;

// The road barrier at the start: its arm, the object's first child, swings up out of the way when the run starts and
// comes down again when the level is reset. Its closed pose is the one it was built with.
class BarierAnimation : public Component {
public:
    Ref<Transform> barrier;

    void OnGameStarted();
    void OnResetLevel();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Pelmora
