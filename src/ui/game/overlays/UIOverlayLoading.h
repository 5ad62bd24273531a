#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class CanvasGroup;
class Image;
class SceneObject;
class Text;
class UILoadingDotsController;

// A dimmed overlay over everything while a level changes or a purchase runs, with either a word whose letters fade
// out and back one by one, or a row of bouncing dots. It stays until it is disabled.
class UIOverlayLoading : public Component {
public:
    enum class LoadingType { Text, Dots };

    static constexpr float defaultDim = 0.95f;  // dimmer alpha when the caller gives none
    static constexpr float fadeIn = 0.2f;       // s
    static constexpr float fadeOut = 0.1f;      // s
    static constexpr float outPause = 0.15f;    // s before it fades out

    Ref<SceneObject> containerOverlay;
    Ref<CanvasGroup> canvasGroupScreen;
    Ref<Image> imageBackgroundDimmer;
    Ref<Text> textLoading;
    Ref<Text> textInfoInternetConnection;
    Ref<UILoadingDotsController> loadingDotsController;
    LoadingType loadingType = LoadingType::Dots;
    bool isEnabled = false;

    void Bind(Fields& fields) override;

    // `bgAlpha` 0 dims to the default.
    void Enable(LoadingType type, float bgAlpha, bool showImmediately, bool showInfoInternetConnection);
    void Disable();

private:
    void StartTextLoop();
};

}  // namespace Pelmora
