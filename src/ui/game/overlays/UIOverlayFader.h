#pragma once

#include "engine/core/Ref.h"
#include "ui/game/overlays/UIOverlayCover.h"

namespace Pelmora {

class CanvasGroup;
class SceneObject;

// Fades the screen to the overlay's colour and back, for cuts such as the camera's fly-by before a run.
class UIOverlayFader : public UIOverlayCover {
public:
    static constexpr float fadeSeconds = 0.2f;
    static constexpr float holdSeconds = 0.1f;  // covered, before uncovering

    Ref<SceneObject> containerOverlay;
    Ref<CanvasGroup> canvasGroupOverlay;

    void Bind(Fields& fields) override;

protected:
    void TweenIn() override;
    void TweenOut() override;
};

}  // namespace Pelmora
