#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class CanvasGroup;
class Image;
class ParticleSystem;
class SceneObject;

// The overlay of a failed run: a thumbs-down and its caption burst in over a dimmed screen, stay a moment and fade.
class GameResultState : public Component {
public:
    Ref<SceneObject> goContent;
    Ref<CanvasGroup> cgContent;
    Ref<Image> pImageBackground;
    Ref<Image> imageStateFailThumbsDown;
    Ref<Image> imageStateFailText;
    Ref<ParticleSystem> psBurstFail;
    float durationToHide = 3;  // s the overlay stays

    void Show();
    void Prepare();
    void Hide();
    void Disable();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace Pelmora
