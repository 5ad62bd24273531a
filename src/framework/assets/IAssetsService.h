#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/AssetFileDownloadRequest.h"
#include "framework/assets/AssetRequest.h"
#include "framework/core/CoreService.h"

namespace Ambrel::Assets {

// Downloadable content: resources named in the "CoreAssets" configuration, each perhaps in several variants, and
// temporary resources named by their address alone. Loads report through their request; downloads through three
// callbacks. Everything runs on the main thread.
//
// A resource without a variant named uses its default variant, or the first of its variants that AddDefaultVariant
// listed. An unknown resource or variant, or a variant without a server, is an argument error.
class IAssetsService : public virtual ICoreService {
public:
    using Variant = std::optional<std::string_view>;
    using ProgressCallback = std::function<void(float)>;
    using DownloadCallback = AssetFileDownloadRequest::Callback;
    using TextureEnded = std::function<void(TextureRequest&)>;
    using BundleEnded = std::function<void(BundleRequest&)>;

    virtual void AddDefaultVariant(std::string variantIdentifier) = 0;
    virtual const std::vector<std::string>& GetDefaultVariants() const = 0;

    virtual bool IsDownloadingResource(std::string_view resource, Variant variant = {}) = 0;
    virtual std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(std::string_view resource,
                                                                    Variant variant = {}) = 0;
    virtual void CancelDownload(std::string_view resource, Variant variant = {}) = 0;
    virtual void CancelAllDownloads() = 0;

    // Shipped in the streaming assets in a recent enough version, or cached so.
    virtual bool IsResourceUpToDate(std::string_view resource, Variant variant = {}) = 0;
    virtual void DeleteCachedResource(std::string_view resource, Variant variant = {}) = 0;
    // The full path where the variant is cached, or would be.
    virtual std::string GetCachedResourcePath(std::string_view resource, Variant variant = {}) = 0;

    // Into the cache, unless it is up to date there already; then `succeeded` runs at once.
    virtual void DownloadResource(std::string_view resource, Variant variant = {}, ProgressCallback progress = {},
                                  DownloadCallback succeeded = {}, DownloadCallback failed = {}) = 0;
    virtual void DownloadTemporaryResource(std::string_view url, unsigned resourceVersion,
                                           ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                           DownloadCallback failed) = 0;
    virtual bool IsTemporaryResourceUpToDate(std::string_view url, unsigned resourceVersion) = 0;
    virtual void DeleteTemporaryResource(std::string_view url) = 0;
    // The full path of the address's cached file, when it is cached.
    virtual std::optional<std::string> GetCachedTemporaryResourcePath(std::string_view url) = 0;

    virtual std::shared_ptr<TextureRequest> LoadTexture(std::string_view resource, Variant variant = {},
                                                        TextureEnded ended = {},
                                                        ProgressCallback progressUpdated = {}) = 0;
    virtual std::shared_ptr<TextureRequest> LoadTemporaryTexture(std::string_view url, unsigned resourceVersion,
                                                                 TextureEnded ended = {},
                                                                 ProgressCallback progressUpdated = {}) = 0;
    // A bundle of the variant's resourceName that is loaded already is handed over without reading anything.
    virtual std::shared_ptr<BundleRequest> LoadBundle(std::string_view resource, Variant variant = {},
                                                      BundleEnded ended = {},
                                                      ProgressCallback progressUpdated = {}) = 0;
    virtual std::shared_ptr<BundleRequest> LoadTemporaryBundle(std::string_view url, unsigned resourceVersion,
                                                               BundleEnded ended = {},
                                                               ProgressCallback progressUpdated = {}) = 0;

    // A bundle is cached, checked and downloaded as any resource is.
    bool IsBundleUpToDate(std::string_view resource, Variant variant = {}) {
        return IsResourceUpToDate(resource, variant);
    }
    void DeleteCachedBundle(std::string_view resource, Variant variant = {}) {
        DeleteCachedResource(resource, variant);
    }
    void DownloadBundle(std::string_view resource, Variant variant = {}, ProgressCallback progress = {},
                        DownloadCallback succeeded = {}, DownloadCallback failed = {}) {
        DownloadResource(resource, variant, std::move(progress), std::move(succeeded), std::move(failed));
    }
};

}  // namespace Ambrel::Assets
