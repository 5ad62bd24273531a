#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/Waterfall.h"

namespace Ambrel::CrossPromo {

class AssetsDownloadManager;
class CrossPromoService;

// The placement handling that the three unit controllers share: one waterfall per placement, rebuilt whenever a
// source delivers, perhaps from a worker thread, while the main thread asks for ads. A subclass says what its creatives
// need on the device and makes the ad objects.
class WaterfallController : public IAdUnitController {
public:
    WaterfallController(AssetsDownloadManager& downloads, Waterfall::CanShowAd canShowAd);

    bool IsAvailable() const override;
    void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) override;
    bool IsAdAvailableForPlacement(const std::string& placement) override;
    void AdvanceQueue(const std::string& placement) override;

    // The service that the ads report to; set when the service starts.
    void SetService(std::weak_ptr<CrossPromoService> owner) { service = std::move(owner); }

protected:
    virtual ReadinessRequirements Requirements() const = 0;
    virtual std::string_view FinishMessage() const = 0;

    // The placement's next ready creative; none before any data, for an unknown placement, or when none is ready.
    std::optional<WaterfallElement> NextElement(const std::string& placement);

    std::weak_ptr<CrossPromoService> service;

private:
    AssetsDownloadManager& downloads;
    Waterfall::CanShowAd canShowAd;

    mutable std::mutex controllerLock;
    std::map<std::string, std::shared_ptr<Waterfall>> waterfalls;
    bool available = false;
};

}  // namespace Ambrel::CrossPromo
