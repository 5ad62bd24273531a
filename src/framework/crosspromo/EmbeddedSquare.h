#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/WaterfallController.h"

namespace Pelmora {
class VideoPlayer;
}

namespace Ambrel::CrossPromo {

// A short video of another game, played into a texture inside the game's own interface. Each creative that starts is
// reported as an impression and moves the placement's queue on; at the end of a video the next creative plays, and
// when there is none, or the video could not be decoded, the square hides. A square is usable until it first hides.
// Main thread; a show from another thread is deferred to it.
class EmbeddedSquare final : public IAd, public std::enable_shared_from_this<EmbeddedSquare> {
public:
    using HideHandler = std::function<void(EmbeddedSquare&)>;

    EmbeddedSquare(std::weak_ptr<CrossPromoService> service, std::string assetUrl, DisplayedAdInfo info);
    ~EmbeddedSquare() override;

    // Plays into `targetTexture` with a video player on `host`; `hideElementDisplayingAdHandler` runs when it hides.
    void Show(Pelmora::SharedTexture targetTexture, Pelmora::SceneObject* host,
              HideHandler hideElementDisplayingAdHandler);

    // Not supported: a square needs a texture and a host, given to the other Show.
    void Show() override;
    void Click() override;
    void Hide() override;
    void Destroy() override { Hide(); }
    void Impress() override;
    void OnNoAdAvailable() { Hide(); }

    const std::string& AssetUrl() const { return assetUrl; }
    const DisplayedAdInfo& Info() const { return currentlyDisplayedAdInfo; }
    bool IsDestroyed() const { return isDestroyed; }

    bool AutoExecuteImpression = true;
    bool AutoDisplayNextCreation = true;
    bool LoopCreationInManualMode = true;

private:
    void ShowInternal();
    void OnLoopPointReached();
    void ShowNextCreation();
    bool RefuseWhenDestroyed();

    std::weak_ptr<CrossPromoService> service;
    std::string assetUrl;
    bool isVideo = true;
    DisplayedAdInfo currentlyDisplayedAdInfo;
    bool isDestroyed = false;

    Pelmora::Ref<Pelmora::VideoPlayer> videoPlayer;
    Pelmora::Ref<Pelmora::SceneObject> hostObject;
    Pelmora::SharedTexture renderTexture;
    HideHandler hideElementDisplayingAd;
    Pelmora::Subscription loopPointSubscription;
};

// Hands out squares, which need only their video on the device.
class EmbeddedSquareController final : public WaterfallController {
public:
    using WaterfallController::WaterfallController;

    void Initialize() override {}
    void Deinitialize() override {}
    void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) override;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;

protected:
    ReadinessRequirements Requirements() const override { return {.hostContent = false, .assetContent = true}; }
    std::string_view FinishMessage() const override {
        return "[CP] Finished setting waterfalls data for Embedded Square";
    }
};

}  // namespace Ambrel::CrossPromo
