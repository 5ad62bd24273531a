#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/crosspromo/CrossPromoTypes.h"

namespace Ambrel::CrossPromo {

class AssetsDownloadManager;

// One creative of a waterfall. The two local paths are empty until their files are on the device; the download
// manager writes them.
struct WaterfallElement {
    std::string internalIdentifier;  // the promoted app's id
    std::string name;
    std::string remoteHostAssetUrl;
    std::string remoteContentAssetUrl;
    std::string impressionUrl;
    std::string clickUrl;
    std::string localContentAssetUrl;
    std::string localHostAssetUrl;
    std::string creationId;
    std::string mediaType;
};

// The ad info of a creative shown for `placement`.
DisplayedAdInfo MakeDisplayedAdInfo(const std::string& placement, const WaterfallElement& element);

// What a creative needs on the device before it can be shown.
struct ReadinessRequirements {
    bool hostContent = false;
    bool assetContent = true;
};

// The creatives of one placement, served in turn. A creative whose files are missing is remembered as not ready and
// offered first once they arrive; a creative of a game already installed is skipped. The position moves on through
// not-ready creatives and through AdvanceQueue when an impression is reported. Any thread.
class Waterfall {
public:
    using CanShowAd = std::function<bool(const AdFilterArgs&)>;

    Waterfall(std::string placementId, AssetsDownloadManager& downloads, CanShowAd canShowAd);

    const std::string& PlacementId() const { return placementId; }
    void Append(WaterfallElement element);

    // Queues every creative's files, earlier creatives first.
    void StartDownloadingAssets();

    // The next ready creative, a copy with its local paths; none when no creative is ready.
    std::optional<WaterfallElement> GetNextWaterfallElement(ReadinessRequirements requirements);
    bool IsNextAdAvailable(ReadinessRequirements requirements) {
        return GetNextWaterfallElement(requirements).has_value();
    }
    void AdvanceQueue();

    std::int32_t QueueProgress() const;

private:
    bool IsAdReadyAtIndex(std::size_t index, ReadinessRequirements requirements, bool addToNotReady);
    void StepOn();

    std::string placementId;
    AssetsDownloadManager& downloads;
    CanShowAd canShowAd;

    mutable std::mutex waterfallLock;
    std::vector<std::shared_ptr<WaterfallElement>> queue;
    std::int32_t queueProgress = 0;
    std::vector<std::int32_t> notReadyElements;
};

}  // namespace Ambrel::CrossPromo
