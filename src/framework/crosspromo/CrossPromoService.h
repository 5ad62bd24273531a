#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/CoreService.h"
#include "framework/crosspromo/AssetsDownloadManager.h"
#include "framework/crosspromo/CrossPromoConfig.h"
#include "framework/crosspromo/CrossPromoTypes.h"

namespace Ambrel::CrossPromo {

class BannerController;
class EmbeddedSquareController;
class InterstitialController;

// Shows the publisher's own games as ads inside this one: a web-view banner, a web-view interstitial and a video
// square, each with a controller that keeps per-placement waterfalls fed by the configured source, a filter that
// hides games already installed, and the impression and click targets that shown and tapped ads are reported to, by
// descending priority. Main thread, except where the controllers say otherwise.
class CrossPromoService : public virtual ICoreService, public std::enable_shared_from_this<CrossPromoService> {
public:
    // Reads the "CrossPromo" node of Core's configuration when it starts.
    CrossPromoService();
    // With a node and a downloader of its own, as tests start it.
    CrossPromoService(std::shared_ptr<CrossPromoConfigNode> node, AssetsDownloadManager::Downloader downloader);
    ~CrossPromoService() override;

    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    void Deinitialize() override;

    // With the unit's default placement; false before the configuration is read.
    bool IsAdAvailable(AdUnit unit);
    // False for an empty placement.
    bool IsAdAvailable(AdUnit unit, const std::string& placement);
    // None before initialization, or when the placement has no ready creative.
    std::shared_ptr<IAd> GetAd(AdUnit unit);
    std::shared_ptr<IAd> GetAd(AdUnit unit, const std::string& placement);
    // False without a filter.
    bool CanShowAd(const AdFilterArgs& args);

    // Start the reports and return at once; called by the ads themselves.
    void ExecuteImpression(AdUnit unit, const DisplayedAdInfo& info);
    void ExecuteClick(AdUnit unit, const DisplayedAdInfo& info);

    AssetsDownloadManager& Downloads() { return assetsDownloadManager; }
    // What a tap on the square leads to.
    EmbeddedSquareBehaviourOnClick SquareBehaviourOnClick() const;

    // The controller of a unit; a unit outside the three is an argument failure naming "adUnit".
    IAdUnitController* GetAdUnitController(AdUnit unit);

private:
    const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit unit) const;

    std::shared_ptr<CrossPromoConfigNode> configNode;
    std::shared_ptr<CrossPromoConfigNode> givenNode;
    AssetsDownloadManager assetsDownloadManager;
    std::unique_ptr<EmbeddedSquareController> embeddedSquareController;
    std::unique_ptr<InterstitialController> interstitialController;
    std::unique_ptr<BannerController> bannerController;
    std::shared_ptr<IAdFilter> adFilter;
    std::shared_ptr<IWaterfallsSource> waterfallsSource;
    std::vector<std::shared_ptr<IImpressionTarget>> impressionTargets;
    std::vector<std::shared_ptr<IClickTarget>> clickTargets;
    bool isInitialized = false;
};

}  // namespace Ambrel::CrossPromo
