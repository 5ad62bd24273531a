/*
 * Runs a priority queue of downloads and hands finished paths to the elements that asked for them.
 * QueueAssetDownload records an address and calls BeginNextDownload, which starts at most one
 * download; the end of a download, good or bad, frees its slot and calls BeginNextDownload again,
 * and that keeps the queue moving. All of this shares one State behind one recursive lock, and the
 * download callbacks reach it only through weak pointers.
 */
#include "framework/crosspromo/AssetsDownloadManager.h"

#include <algorithm>

#include "framework/assets/IAssetsService.h"
#include "framework/core/Core.h"
#include "framework/core/Log.h"
#include "framework/crosspromo/Waterfall.h"

namespace Ambrel::CrossPromo {

namespace {

// Temporary resources are fetched again only when this changes.
constexpr unsigned resourceVersion = 1;

void DownloadThroughAssetsService(const std::string& remoteUrl, AssetsDownloadManager::Succeeded succeeded,
                                  AssetsDownloadManager::Failed failed) {
    // Without an asset service the failure is reported inside this call, so the caller's slot is
    // freed at once.
    const auto assets = Core::Assets();
    if (!assets) {
        failed();
        return;
    }
    assets->DownloadTemporaryResource(
        remoteUrl, resourceVersion, {},
        [succeeded](const std::shared_ptr<Assets::AssetFileDownloadRequest>& request) {
            succeeded(request->DestinationPath());
        },
        [failed](const std::shared_ptr<Assets::AssetFileDownloadRequest>&) { failed(); });
}

}  // namespace

struct AssetsDownloadManager::State : std::enable_shared_from_this<State> {
    struct AssetRequest {
        std::string remoteUrl;
        std::string localUrl;  // empty until downloaded
        bool isContent = false;
        bool isBeingDownloaded = false;
        // Weak, so waiting for a file does not keep a dropped element alive; Succeeded skips those
        // that are gone.
        std::vector<std::weak_ptr<WaterfallElement>> elements;
    };
    // Ordered by priority, then by the order of first queueing.
    using QueueKey = std::tuple<float, std::uint64_t, std::string>;

    // Re-entrant: a cached file completes inside the call that queued it.
    std::recursive_mutex requestLock;
    // Entries are not erased, even after a failure; finding one here is what stops a second
    // download of the same address.
    std::map<std::string, AssetRequest> requests;
    std::set<QueueKey> queue;
    std::map<std::string, QueueKey> queued;  // the queue's key of each waiting address
    // Breaks ties between equal priorities, so the address queued first goes first.
    std::uint64_t nextOrder = 0;
    std::int32_t activeDownloads = 0;
    std::int32_t maximumActiveDownloads = 3;
    Downloader downloader;

    // Takes the smallest key off the queue and starts it if a slot is free. The lock is still held
    // while the downloader runs, so a download that completes at once re-enters Succeeded or
    // Failed on this thread.
    void BeginNextDownload() {
        std::lock_guard lock(requestLock);
        if (activeDownloads >= maximumActiveDownloads || queue.empty()) return;
        ++activeDownloads;
        // Copied, because the erase below destroys the key that holds the string.
        const std::string url = std::get<2>(*queue.begin());
        queue.erase(queue.begin());
        queued.erase(url);
        requests[url].isBeingDownloaded = true;
        // shared_from_this needs a State owned by a shared_ptr, which the manager's constructor
        // provides.
        const std::weak_ptr<State> weak = shared_from_this();
        downloader(
            url,
            [weak, url](const std::string& path) {
                if (const auto self = weak.lock()) self->Succeeded(url, path);
            },
            [weak, url] {
                if (const auto self = weak.lock()) self->Failed(url);
            });
    }

    void Succeeded(const std::string& url, const std::string& path) {
        Log::InfoFormat("[CP] Received asset {0} {1}", url, path);
        std::lock_guard lock(requestLock);
        const auto found = requests.find(url);
        if (found == requests.end()) {
            Log::WarningFormat("[CP] Could not find matching request for url {0}", url);
        } else {
            AssetRequest& request = found->second;
            request.localUrl = path;
            for (const auto& weakElement : request.elements) {
                if (const auto element = weakElement.lock()) Fill(*element, request.isContent, path);
            }
        }
        // Outside the branch above, so the slot is given back even when no request matched;
        // otherwise the limit would shrink for good.
        --activeDownloads;
        BeginNextDownload();
    }

    // Leaves localUrl empty and isBeingDownloaded set, and the address has already left the queue,
    // so a later request for it only adds its element to the list.
    void Failed(const std::string& url) {
        std::lock_guard lock(requestLock);
        --activeDownloads;
        Log::ErrorFormat("[CP] Could not download asset {0}", url);
        BeginNextDownload();
    }

    static void Fill(WaterfallElement& element, bool isContent, const std::string& path) {
        (isContent ? element.localContentAssetUrl : element.localHostAssetUrl) = path;
    }
};

AssetsDownloadManager::AssetsDownloadManager(Downloader downloader) : state(std::make_shared<State>()) {
    state->downloader = downloader ? std::move(downloader) : Downloader(DownloadThroughAssetsService);
}

AssetsDownloadManager::~AssetsDownloadManager() = default;

// Only stores the limit: running downloads go on and none is started here. Lowered from 3 to 1
// with three running, the next start waits until all three have ended.
void AssetsDownloadManager::SetMaximumActiveDownloads(std::int32_t maximum) {
    std::lock_guard lock(state->requestLock);
    state->maximumActiveDownloads = maximum;
}

std::int32_t AssetsDownloadManager::MaximumActiveDownloads() const {
    std::lock_guard lock(state->requestLock);
    return state->maximumActiveDownloads;
}

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                                               const std::shared_ptr<WaterfallElement>& element, float priority) {
    std::lock_guard lock(state->requestLock);
    if (const auto found = state->requests.find(remoteUrl); found != state->requests.end()) {
        State::AssetRequest& request = found->second;
        request.elements.push_back(element);
        if (!request.localUrl.empty()) {
            State::Fill(*element, isContent, request.localUrl);
        } else if (const auto waiting = state->queued.find(remoteUrl);
                   !request.isBeingDownloaded && waiting != state->queued.end()) {
            // A set's keys cannot be changed in place, so the key is taken out, altered and put
            // back, and the copy in queued is kept equal to it. Waiting at 10 and asked for again
            // at 4, the address moves to min(5, 2) = 2; its order number stays the same.
            State::QueueKey key = waiting->second;
            state->queue.erase(key);
            std::get<0>(key) = std::min(std::get<0>(key) * 0.5f, priority * 0.5f);
            state->queue.insert(key);
            waiting->second = key;
        }
    } else {
        // The request and both queue records must be in place before BeginNextDownload, since the
        // downloader may finish inside that call and look the request up.
        state->requests[remoteUrl] = {.remoteUrl = remoteUrl, .isContent = isContent, .elements = {element}};
        const State::QueueKey key{priority, state->nextOrder++, remoteUrl};
        state->queue.insert(key);
        state->queued[remoteUrl] = key;
    }
    // Also runs for an address already known, so a slot opened by a raised limit can be used here.
    state->BeginNextDownload();
}

// Returns a copy made under the lock, so a download finishing on another thread cannot change the
// string while it is read.
std::string AssetsDownloadManager::LocalContentPath(const WaterfallElement& element) const {
    std::lock_guard lock(state->requestLock);
    return element.localContentAssetUrl;
}

std::string AssetsDownloadManager::LocalHostPath(const WaterfallElement& element) const {
    std::lock_guard lock(state->requestLock);
    return element.localHostAssetUrl;
}

}  // namespace Ambrel::CrossPromo
