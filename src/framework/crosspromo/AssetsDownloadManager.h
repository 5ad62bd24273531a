#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Ambrel::CrossPromo {

struct WaterfallElement;

// Fetches the creatives' files ahead of time, each address once for the whole run, lowest priority value first and at
// most a few at once. An address asked for again has its priority halved, so files that many creatives share come
// early. A finished file's path is written into every element that waits for it. A failed one is not tried again in
// this run, and its elements never become ready. Any thread; callbacks may come on any thread.
class AssetsDownloadManager {
public:
    using Succeeded = std::function<void(const std::string& localPath)>;
    using Failed = std::function<void()>;
    // Fetches one address; exactly one of the callbacks runs, perhaps at once within the call.
    using Downloader = std::function<void(const std::string& remoteUrl, Succeeded succeeded, Failed failed)>;

    // Without a downloader, files come through the framework's asset service as temporary resources.
    explicit AssetsDownloadManager(Downloader downloader = {});
    ~AssetsDownloadManager();
    AssetsDownloadManager(const AssetsDownloadManager&) = delete;
    AssetsDownloadManager& operator=(const AssetsDownloadManager&) = delete;

    void SetMaximumActiveDownloads(std::int32_t maximum);
    std::int32_t MaximumActiveDownloads() const;

    void QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                            const std::shared_ptr<WaterfallElement>& element, float priority);

    // The element's local paths, read under the lock that downloads write them under.
    std::string LocalContentPath(const WaterfallElement& element) const;
    std::string LocalHostPath(const WaterfallElement& element) const;

private:
    struct State;
    // Shared with the callbacks of downloads in flight, which find it gone when the manager was dropped first.
    std::shared_ptr<State> state;
};

}  // namespace Ambrel::CrossPromo
