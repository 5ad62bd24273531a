/*
 * Serves a placement's creatives in rotation while their files arrive in the background. Append
 * builds the queue, StartDownloadingAssets hands its elements to the download manager, and
 * GetNextWaterfallElement searches the not-ready list first and then one round from queueProgress.
 * The public methods that touch the queue take waterfallLock, while IsAdReadyAtIndex and StepOn
 * rely on the caller holding it.
 */
#include "framework/crosspromo/Waterfall.h"

#include <algorithm>

#include "framework/core/Log.h"
#include "framework/crosspromo/AssetsDownloadManager.h"

namespace Ambrel::CrossPromo {

DisplayedAdInfo MakeDisplayedAdInfo(const std::string& placement, const WaterfallElement& element) {
    return {.placementIdentifier = placement,
            .creationId = element.creationId,
            .promotedAppId = element.internalIdentifier,
            .promotedAppName = element.name,
            .clickTrackingUrl = element.clickUrl,
            .impressionTrackingUrl = element.impressionUrl,
            .promotedMediaType = element.mediaType};
}

// The download manager is kept by reference and must outlive the waterfall.
Waterfall::Waterfall(std::string placementId, AssetsDownloadManager& downloads, CanShowAd canShowAd)
    : placementId(std::move(placementId)), downloads(downloads), canShowAd(std::move(canShowAd)) {}

void Waterfall::Append(WaterfallElement element) {
    std::lock_guard lock(waterfallLock);
    queue.push_back(std::make_shared<WaterfallElement>(std::move(element)));
}

void Waterfall::StartDownloadingAssets() {
    Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId);
    std::lock_guard lock(waterfallLock);
    for (std::size_t index = 0; index < queue.size(); ++index) {
        const auto& element = queue[index];
        // Both files of a creative share its position as priority: 0 for the first creative, 2 for
        // the third.
        const auto priority = static_cast<float>(index);
        if (!element->remoteContentAssetUrl.empty()) {
            downloads.QueueAssetDownload(element->remoteContentAssetUrl, true, element, priority);
        }
        if (!element->remoteHostAssetUrl.empty()) {
            downloads.QueueAssetDownload(element->remoteHostAssetUrl, false, element, priority);
        }
    }
}

bool Waterfall::IsAdReadyAtIndex(std::size_t index, ReadinessRequirements requirements, bool addToNotReady) {
    const WaterfallElement& element = *queue[index];
    if (requirements.hostContent && element.remoteHostAssetUrl.empty()) return false;
    if (requirements.assetContent && element.remoteContentAssetUrl.empty()) return false;
    const AdFilterArgs args{
        .bundleId = element.internalIdentifier, .numericId = element.internalIdentifier, .name = element.name};
    // Refusals up to here are not recorded as not ready; only missing files are. The filter runs
    // under waterfallLock, which is not recursive, so it must not call back into this waterfall.
    if (canShowAd && !canShowAd(args)) return false;
    const bool hostPresent = !requirements.hostContent || !downloads.LocalHostPath(element).empty();
    const bool contentPresent = !requirements.assetContent || !downloads.LocalContentPath(element).empty();
    if (hostPresent && contentPresent) return true;
    if (addToNotReady) notReadyElements.push_back(static_cast<std::int32_t>(index));
    return false;
}

void Waterfall::StepOn() {
    ++queueProgress;
    if (queueProgress >= static_cast<std::int32_t>(queue.size())) queueProgress = 0;
}

std::optional<WaterfallElement> Waterfall::GetNextWaterfallElement(ReadinessRequirements requirements) {
    std::lock_guard lock(waterfallLock);
    const auto ready = [&](std::size_t index) {
        WaterfallElement copy = *queue[index];
        copy.localContentAssetUrl = downloads.LocalContentPath(*queue[index]);
        copy.localHostAssetUrl = downloads.LocalHostPath(*queue[index]);
        return copy;
    };
    // AdvanceQueue does not wrap: in a queue of three it takes 2 to 3, and this line makes that 0.
    if (queueProgress >= static_cast<std::int32_t>(queue.size())) queueProgress = 0;
    for (auto at = notReadyElements.begin(); at != notReadyElements.end(); ++at) {
        const auto index = static_cast<std::size_t>(*at);
        if (IsAdReadyAtIndex(index, requirements, false)) {
            notReadyElements.erase(at);
            return ready(index);
        }
    }
    // With three creatives, position 0 and only the last one downloaded, 0 and 1 are noted as not
    // ready and 2 is returned, leaving the position at 2. Once the files of creative 0 arrive, the
    // loop above serves it first.
    for (std::size_t step = 0; step < queue.size(); ++step) {
        // Already tried by the loop above; testing it again would add its index twice.
        if (std::find(notReadyElements.begin(), notReadyElements.end(), queueProgress) != notReadyElements.end()) {
            StepOn();
            continue;
        }
        const auto index = static_cast<std::size_t>(queueProgress);
        if (IsAdReadyAtIndex(index, requirements, true)) return ready(index);
        StepOn();
    }
    // A full round of steps leaves the position where it began.
    return std::nullopt;
}

void Waterfall::AdvanceQueue() {
    std::lock_guard lock(waterfallLock);
    ++queueProgress;
}

std::int32_t Waterfall::QueueProgress() const {
    std::lock_guard lock(waterfallLock);
    return queueProgress;
}

}  // namespace Ambrel::CrossPromo
