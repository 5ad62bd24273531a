#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Button;
class RawImage;
}  // namespace Pelmora

namespace Ambrel::CrossPromo {

class EmbeddedSquare;

// The square on the menu: owns the texture that the video plays into and the image that shows it, asks the service
// for a square, shows it, and turns a tap on its button into a click. Idle, then requesting until the square reports
// itself shown (image and container on), then idle again when the square hides, or at once when none came back.
class EmbeddedSquareAdPlayer : public Pelmora::Component {
public:
    Pelmora::Ref<Pelmora::SceneObject> container;
    Pelmora::Ref<Pelmora::RawImage> rawImage;
    Pelmora::Ref<Pelmora::Button> buttonDisplayAd;
    std::int32_t renderTextureResolution = 512;  // pixels a side

    void Bind(Pelmora::Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowAd();
    void HideAd();
    bool IsVideoReady() const;
    bool IsShowingAd() const { return isShowingAd; }

private:
    void DisplayAd();
    void OnSquareShown();
    void OnSquareHidden();
    void SetVisible(bool visible);

    Pelmora::SharedTexture renderTexture;
    bool isShowingAd = false;
    bool isInOnDestroy = false;
    std::shared_ptr<EmbeddedSquare> currentAd;
    Pelmora::Subscription shownSubscription;
    Pelmora::Subscription clickSubscription;
};

}  // namespace Ambrel::CrossPromo
