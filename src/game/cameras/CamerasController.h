#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Camera;
class Canvas;

// Holds the game scene's world camera and interface camera, for whatever needs either. Those that the scene does not
// name are found by their tags, "MainCamera" and "UI Camera". The interface always draws over the screen, so the
// interface canvas needs no camera of its own.
class CamerasController : public Component {
public:
    static inline Ref<CamerasController> instance;

    Ref<Canvas> canvasUi;
    Ref<Camera> cameraMain;
    Ref<Camera> cameraUi;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
};

}  // namespace Pelmora
