/*
 * Fetches asset files into the cache and reports through callbacks, without making textures or
 * bundles of them. A configured resource is resolved to a variant, looked for in the cache and
 * otherwise downloaded, and the variant holds the request while the transfer runs. A temporary
 * resource is known by URL and version alone, so no variant holds its download and the service's
 * queries and cancellations, which go by variant, do not reach it.
 */
#include <utility>

#include "framework/assets/AssetsRequestStatusCode.h"
#include "framework/assets/AssetsService.h"
#include "framework/assets/AssetsUtility.h"
#include "framework/assets/Cache.h"
#include "framework/core/Format.h"
#include "framework/core/Log.h"

// The downloads of the asset service: into the cache, without loading.
namespace Ambrel::Assets {

void AssetsService::DownloadResource(std::string_view resourceIdentifier, Variant variantIdentifier,
                                     ProgressCallback progress, DownloadCallback succeeded, DownloadCallback failed) {
    const auto resolved = Resolve(resourceIdentifier, variantIdentifier);
    if (!resolved) return;
    auto& resource = *resolved.resource;
    auto& variant = *resolved.variant;
    const auto url = AssetsUtility::CombineUri(configNode->GetServerConfig(variant).url, variant.serverRelativePath);
    if (!url) return;
    const std::string path = AssetsUtility::GetVariantCachePath(resource, variant);

    // The present layout is asked first; AdoptOlderCache looks at the older one, and moves the
    // file, only when that fails. On a hit both callbacks run before this method returns.
    if (Cache::IsCachedVersionUpToDate(path, variant.requiredVersion) || AdoptOlderCache(resource, variant)) {
        Pelmora::InvokeIfSet(progress, 1.0f);
        Pelmora::InvokeIfSet(succeeded, AssetFileDownloadRequest::Finished(
                                            *url, Cache::FindCachedFile(path).value_or(path), variant.requiredVersion,
                                            true, AssetsRequestStatusCode::Success));
        return;
    }
    // A variant takes one download at a time. A second call does not join the first: it ends with
    // AlreadyDownloading while the running transfer goes on.
    if (variant.IsDownloading()) {
        Pelmora::InvokeIfSet(progress, 1.0f);
        Pelmora::InvokeIfSet(failed, AssetFileDownloadRequest::Finished(*url, path, variant.requiredVersion, false,
                                                                        AssetsRequestStatusCode::AlreadyDownloading));
        return;
    }

    const auto request = std::make_shared<AssetRequest>();
    request->State = AssetRequestState::Downloading;
    const auto download = AssetFileDownloadRequest::Create(*url, path, variant.requiredVersion, configNode->timeout);
    request->SetFileDownloadRequest(download);
    // State, download and this link are in place before StartDownload, so a callback finds them
    // however early it comes. GetCurrentDownloadRequest and CancelDownload work through this link.
    variant.DownloadRequest = request;
    Log::InfoFormat(
        "Downloading resource \"{0}\"{1} from remote server...", resource.identifier,
        variant.identifier.empty() ? std::string() : Utility::Format(" variant \"{0}\"", variant.identifier));
    // The callbacks own the request but hold the service weakly, so a running transfer does not
    // keep the service alive.
    const std::weak_ptr<AssetsService> service = weak_from_this();
    download->StartDownload(
        [request, progress = std::move(progress)](float share) {
            request->SetProgress(share);
            Pelmora::InvokeIfSet(progress, share);
        },
        [request, service, succeeded = std::move(succeeded)](const std::shared_ptr<AssetFileDownloadRequest>& done) {
            // Released first, so that handlers run by Finish, and the callback after it, no longer
            // find this request on the variant.
            if (const auto self = service.lock()) self->ReleaseVariant(request);
            request->StatusCode = AssetsRequestStatusCode::Success;
            request->Finish(true);
            Pelmora::InvokeIfSet(succeeded, done);
        },
        [request, service, failed = std::move(failed)](const std::shared_ptr<AssetFileDownloadRequest>& done) {
            if (const auto self = service.lock()) self->ReleaseVariant(request);
            // A request that has finished already, as by cancellation, keeps its error and code;
            // the failed callback runs all the same.
            if (!request->IsDone) {
                request->Error = done->Error();
                request->StatusCode = done->StatusCode;
                request->State = AssetRequestState::Idle;
                request->Finish(false);
            }
            Pelmora::InvokeIfSet(failed, done);
        });
}

void AssetsService::DownloadTemporaryResource(std::string_view url, unsigned resourceVersion,
                                              ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                              DownloadCallback failed) {
    if (url.empty()) {
        Log::ErrorFormat("Invalid url `{0}`.", url);
        Pelmora::InvokeIfSet(progressChangedTo, 1.0f);
        // No download exists for an empty URL, so a failed callback has to accept null.
        Pelmora::InvokeIfSet(failed, nullptr);
        return;
    }
    bool upToDate = false;
    // The call fills upToDate before the condition reads it; a cached file of an outdated version
    // leads on to the download.
    if (const auto cached = Cache::GetCachedFilePathForUrl(url, resourceVersion, upToDate); cached && upToDate) {
        Cache::MarkAccessed(*cached);
        Pelmora::InvokeIfSet(progressChangedTo, 1.0f);
        Pelmora::InvokeIfSet(succeeded, AssetFileDownloadRequest::Finished(std::string(url), *cached, resourceVersion,
                                                                           true, AssetsRequestStatusCode::Success));
        return;
    }
    Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
    // Before initialization there is no configuration, and the timeout is then the default of a
    // fresh AssetsConfigNode.
    AssetFileDownloadRequest::Create(std::string(url), AssetsUtility::GetTemporaryBasePathForUrl(url), resourceVersion,
                                     configNode ? configNode->timeout : Config::AssetsConfigNode{}.timeout)
        ->StartDownload(std::move(progressChangedTo), std::move(succeeded), std::move(failed));
}

}  // namespace Ambrel::Assets
