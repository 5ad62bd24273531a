/*
 * Keeps one waterfall per placement and answers requests by searching it. SetWaterfallsData
 * replaces them all under controllerLock, so a request from another thread sees the old set or the
 * new one, not a mixture. Requests go through NextElement, which takes controllerLock and then the
 * waterfall's own lock; a new path needs the same order.
 */
#include "framework/crosspromo/WaterfallController.h"

#include <stdexcept>

#include "framework/core/Exceptions.h"
#include "framework/core/Log.h"

namespace Ambrel::CrossPromo {

WaterfallController::WaterfallController(AssetsDownloadManager& downloads, Waterfall::CanShowAd canShowAd)
    : downloads(downloads), canShowAd(std::move(canShowAd)) {}

bool WaterfallController::IsAvailable() const {
    std::lock_guard lock(controllerLock);
    return available;
}

void WaterfallController::SetWaterfallsData(const std::vector<WaterfallEntry>& entries) {
    std::lock_guard lock(controllerLock);
    waterfalls.clear();
    // Entries are grouped by placement in the order given: A, B, A makes two creatives for A and
    // one for B.
    for (const auto& entry : entries) {
        auto& waterfall = waterfalls[entry.targetPlacement];
        if (!waterfall) waterfall = std::make_shared<Waterfall>(entry.targetPlacement, downloads, canShowAd);
        // Without a "video" entry the content URL stays empty, and a unit that requires
        // assetContent never serves the creative.
        const auto video = entry.contentAssetsUrl.find("video");
        waterfall->Append({.internalIdentifier = entry.internalId,
                           .name = entry.displayName,
                           .remoteHostAssetUrl = entry.hostAssetUrl,
                           .remoteContentAssetUrl = video == entry.contentAssetsUrl.end() ? "" : video->second,
                           .impressionUrl = entry.impressionUrl,
                           .clickUrl = entry.clickUrl,
                           .creationId = entry.creationId,
                           .mediaType = entry.mediaType});
    }
    // Follows the last Append, since each queue is walked once for its downloads.
    for (const auto& [placement, waterfall] : waterfalls) waterfall->StartDownloadingAssets();
    Log::Info(FinishMessage());
    available = true;
}

bool WaterfallController::IsAdAvailableForPlacement(const std::string& placement) {
    // Runs the full search, so a mere check can also move the position past creatives that are not
    // ready.
    return NextElement(placement).has_value();
}

void WaterfallController::AdvanceQueue(const std::string& placement) {
    if (placement.empty()) {
        Exceptions::Throw(std::invalid_argument("Value cannot be null. (Parameter 'placement')"));
        return;
    }
    std::lock_guard lock(controllerLock);
    // An unknown placement is ignored.
    if (const auto found = waterfalls.find(placement); found != waterfalls.end()) found->second->AdvanceQueue();
}

std::optional<WaterfallElement> WaterfallController::NextElement(const std::string& placement) {
    std::lock_guard lock(controllerLock);
    if (!available) return std::nullopt;
    const auto found = waterfalls.find(placement);
    if (found == waterfalls.end()) return std::nullopt;
    return found->second->GetNextWaterfallElement(Requirements());
}

}  // namespace Ambrel::CrossPromo
