/*
 * Turns a resource name or a URL into a request object that ends with a texture or a bundle. The
 * public methods build the request and hand it to LoadResource or LoadTemporaryResource, which
 * pick the nearest usable source: the streaming assets (configured resources only), then the
 * cache, then the server. A file on disk goes straight to AssetsResourcesLoader, while a missing
 * one passes through DownloadAndLoad and reaches the same loader when it has arrived. The request
 * may therefore be finished before the caller receives it, or much later.
 */
#include <utility>

#include "framework/assets/AssetsRequestStatusCode.h"
#include "framework/assets/AssetsResourcesLoader.h"
#include "framework/assets/AssetsService.h"
#include "framework/assets/AssetsUtility.h"
#include "framework/assets/Cache.h"
#include "framework/core/Format.h"
#include "framework/core/Log.h"

// The loads of the asset service: from the streaming assets, the cache or the server, into textures and bundles.
namespace Ambrel::Assets {
namespace {

// Starts with a space so that it can follow the resource name directly: "hd" gives ` variant
// "hd"`, and a variant without an identifier leaves no gap in the message.
std::string VariantText(const Config::AssetsResourceVariant& variant) {
    return variant.identifier.empty() ? std::string() : Utility::Format(" variant \"{0}\"", variant.identifier);
}

// Handlers are subscribed before any work starts, because a refusal, a bundle found in memory or a
// texture read from disk finishes the request before the caller has it in hand.
template <class Request, class Ended>
std::shared_ptr<Request> MakeRequest(Ended ended, IAssetsService::ProgressCallback progressUpdated) {
    auto request = std::make_shared<Request>();
    if (ended) request->Finished.Subscribe(std::move(ended));
    if (progressUpdated) request->ProgressUpdated.Subscribe(std::move(progressUpdated));
    return request;
}

// A resolution error that did not throw ends the request at once.
void Refuse(AssetRequest& request) {
    // The message can be dereferenced untested because GetMessage has a case for BadWebRequest;
    // that case has to stay.
    request.Error = *AssetsRequestStatusCode::GetMessage(AssetsRequestStatusCode::BadWebRequest);
    request.StatusCode = AssetsRequestStatusCode::BadWebRequest;
    request.Finish(false);
}

}  // namespace

std::shared_ptr<TextureRequest> AssetsService::LoadTexture(std::string_view resource, Variant variant,
                                                           TextureEnded ended, ProgressCallback progressUpdated) {
    const auto request = MakeRequest<TextureRequest>(std::move(ended), std::move(progressUpdated));
    if (const auto resolved = Resolve(resource, variant))
        LoadResource(request, *resolved.resource, *resolved.variant);
    else
        Refuse(*request);
    return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadBundle(std::string_view resource, Variant variant, BundleEnded ended,
                                                         ProgressCallback progressUpdated) {
    const auto request = MakeRequest<BundleRequest>(std::move(ended), std::move(progressUpdated));
    const auto resolved = Resolve(resource, variant);
    if (!resolved) {
        Refuse(*request);
        return request;
    }
    const std::string& name = resolved.variant->resourceName;
    // A bundle already in memory is used whatever the configured version, before any file is
    // looked at. Loading the same bundle file a second time may fail, as the loader's error text
    // warns. A variant without a resource name skips this lookup.
    if (const auto loaded = name.empty() ? nullptr : Pelmora::Runtime::Get<Pelmora::Bundles>().Find(name)) {
        Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", name);
        request->Bundle = loaded;
        request->Finish(true);
        return request;
    }
    LoadResource(request, *resolved.resource, *resolved.variant);
    return request;
}

std::shared_ptr<TextureRequest> AssetsService::LoadTemporaryTexture(std::string_view url, unsigned resourceVersion,
                                                                    TextureEnded ended,
                                                                    ProgressCallback progressUpdated) {
    const auto request = MakeRequest<TextureRequest>(std::move(ended), std::move(progressUpdated));
    LoadTemporaryResource(request, url, resourceVersion);
    return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadTemporaryBundle(std::string_view url, unsigned resourceVersion,
                                                                  BundleEnded ended, ProgressCallback progressUpdated) {
    const auto request = MakeRequest<BundleRequest>(std::move(ended), std::move(progressUpdated));
    LoadTemporaryResource(request, url, resourceVersion);
    return request;
}

// Expects a resolved variant, which also means that configNode is set. Each source that applies
// ends the method, so the order of the blocks is the order of preference.
void AssetsService::LoadResource(const std::shared_ptr<AssetRequest>& request, const Config::AssetsResource& resource,
                                 Config::AssetsResourceVariant& variant) {
    if (IsStreamingCopyUsable(variant)) {
        // A usable copy is at least as new as required, so this only tells equal from newer: with
        // version 4 in the streaming assets, a required 4 loads silently and a required 3 loads
        // with the warning.
        if (variant.versionInStreamingAssets > variant.requiredVersion) {
            Log::WarningFormat(
                "Resource \"{0}\"{1} version in streaming assets is higher than required. It can cause unexpected "
                "error in future updates.",
                resource.identifier, VariantText(variant));
        }
        Log::InfoFormat("Loading resource \"{0}\"{1} from streaming assets...", resource.identifier,
                        VariantText(variant));
        // IsStreamingCopyUsable has just found this file, which is why the optional is
        // dereferenced directly.
        AssetsResourcesLoader::LoadResourceFromFile(request, *StreamingAssetsFile(variant));
        return;
    }
    const std::string path = AssetsUtility::GetVariantCachePath(resource, variant);
    // Adoption comes first, so a current copy in the older layout is moved to `path` before the
    // cache is judged. Its false only means that nothing was adopted; the copy at `path` still has
    // to be checked before a download is started.
    if (!AdoptOlderCache(resource, variant) && !Cache::IsCachedVersionUpToDate(path, variant.requiredVersion)) {
        // This request does not wait for the other one. It finishes with an error, and the caller
        // may ask again once the first download has put the file into the cache.
        if (variant.IsDownloading()) {
            request->Error =
                "Another request is already downloading the resource variant. Check if any request is downloading "
                "the variant before starting the download. ";
            request->StatusCode = AssetsRequestStatusCode::AlreadyDownloading;
            request->State = AssetRequestState::Idle;
            request->Finish(false);
            return;
        }
        const auto url =
            AssetsUtility::CombineUri(configNode->GetServerConfig(variant).url, variant.serverRelativePath);
        if (!url) return Refuse(*request);
        Log::InfoFormat("Downloading resource \"{0}\"{1} from remote server...", resource.identifier,
                        VariantText(variant));
        DownloadAndLoad(request, *url, path, variant.requiredVersion, &variant);
        return;
    }
    Log::InfoFormat("Loading resource \"{0}\"{1} from local cache...", resource.identifier, VariantText(variant));
    // Reached only after adoption or the version check has vouched for a cached file, on which
    // both dereferences rely. The file is looked up again because its path can differ from the
    // base path.
    AssetsResourcesLoader::LoadResourceFromFile(request, *Cache::FullPath(*Cache::FindCachedFile(path)));
}

// The counterpart of LoadResource for a bare URL: the cached file is used only if its version is
// up to date, and no variant is involved, so there is no check for another download of the same
// URL.
void AssetsService::LoadTemporaryResource(const std::shared_ptr<AssetRequest>& request, std::string_view url,
                                          unsigned version) {
    bool upToDate = false;
    const auto cached = Cache::GetCachedFilePathForUrl(url, version, upToDate);
    if (cached && upToDate) {
        const std::string full = Cache::FullPath(*cached).value_or(std::string());
        Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, full);
        // ClearCache removes temporary files by their last access, so a use from the cache has to
        // renew that time.
        Cache::MarkAccessed(*cached);
        AssetsResourcesLoader::LoadResourceFromFile(request, full);
        return;
    }
    Log::InfoFormat("Will download resource '{0}' from remote server.", url);
    DownloadAndLoad(request, std::string(url), AssetsUtility::GetTemporaryBasePathForUrl(url), version, nullptr);
}

void AssetsService::DownloadAndLoad(const std::shared_ptr<AssetRequest>& request, std::string url, std::string savePath,
                                    unsigned version, Config::AssetsResourceVariant* variant) {
    request->State = AssetRequestState::Downloading;
    // Marks the variant as taken before the transfer starts. The pointer is not kept for the
    // callbacks: they go through ReleaseVariant, which searches the configuration as it is by
    // then.
    if (variant) variant->DownloadRequest = request;
    const auto download =
        AssetFileDownloadRequest::Create(std::move(url), std::move(savePath), version, configNode->timeout);
    request->SetFileDownloadRequest(download);
    const std::weak_ptr<AssetsService> service = weak_from_this();
    download->StartDownload([request](float progress) { request->SetProgress(progress); },
                            [request, service](const std::shared_ptr<AssetFileDownloadRequest>& done) {
                                // The variant is given back once the file has arrived, before
                                // loading, so it is not held during the frames that a bundle load
                                // can take.
                                if (const auto self = service.lock()) self->ReleaseVariant(request);
                                // A request cancelled meanwhile has finished already.
                                if (!request->IsDone)
                                    AssetsResourcesLoader::LoadResourceFromFile(request, done->DestinationPath());
                            },
                            [request, service](const std::shared_ptr<AssetFileDownloadRequest>& done) {
                                if (const auto self = service.lock()) self->ReleaseVariant(request);
                                // A request that was cancelled has its outcome already; writing
                                // these fields and finishing again would replace it.
                                if (request->IsDone) return;
                                request->Error = done->Error();
                                request->StatusCode = done->StatusCode;
                                // Set before Finish, so handlers see a request that is no longer
                                // downloading.
                                request->State = AssetRequestState::Idle;
                                request->Finish(false);
                            });
}

// Compares the request itself instead of a name, so a variant that has meanwhile taken another
// request keeps it, and a temporary download matches nothing. After OnDeinitialize there is no
// configuration and nothing to release.
void AssetsService::ReleaseVariant(const std::shared_ptr<AssetRequest>& request) {
    if (!configNode) return;
    for (auto& resource : configNode->resources) {
        for (auto* variant : resource.GetVariants()) {
            if (variant->DownloadRequest == request) variant->DownloadRequest.reset();
        }
    }
}

}  // namespace Ambrel::Assets
