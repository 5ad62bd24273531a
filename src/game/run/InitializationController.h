#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class SceneObject;

// The boot scene's one controller: fixes the frame rate, loads the scene "UI" beside itself in its first frame and,
// once that is in, starts the SDK and switches the boot camera off.
class InitializationController : public Component {
public:
    Ref<SceneObject> cameraInit;  // the boot scene's camera

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void SceneLoaded(const std::string& name);
};

}  // namespace Pelmora
