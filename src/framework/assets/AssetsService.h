#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AssetsConfig.h"
#include "framework/assets/IAssetsService.h"
#include "framework/core/CoreService.h"

namespace Ambrel::Assets {

// The framework's asset service. At its start it reads the "CoreAssets" node and clears the cache of resources that
// are no longer configured and of temporary files that nobody read for longer than the retention.
class AssetsService : public CoreService, public IAssetsService, public std::enable_shared_from_this<AssetsService> {
public:
    // Without a node, the one in Core's configuration is used.
    explicit AssetsService(std::shared_ptr<Config::AssetsConfigNode> node = nullptr);

    void AddDefaultVariant(std::string variantIdentifier) override;
    const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants; }

    bool IsDownloadingResource(std::string_view resource, Variant variant = {}) override;
    std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(std::string_view resource, Variant variant = {}) override;
    void CancelDownload(std::string_view resource, Variant variant = {}) override;
    void CancelAllDownloads() override;

    bool IsResourceUpToDate(std::string_view resource, Variant variant = {}) override;
    void DeleteCachedResource(std::string_view resource, Variant variant = {}) override;
    std::string GetCachedResourcePath(std::string_view resource, Variant variant = {}) override;

    void DownloadResource(std::string_view resource, Variant variant = {}, ProgressCallback progress = {},
                          DownloadCallback succeeded = {}, DownloadCallback failed = {}) override;
    void DownloadTemporaryResource(std::string_view url, unsigned resourceVersion, ProgressCallback progressChangedTo,
                                   DownloadCallback succeeded, DownloadCallback failed) override;
    bool IsTemporaryResourceUpToDate(std::string_view url, unsigned resourceVersion) override;
    void DeleteTemporaryResource(std::string_view url) override;
    std::optional<std::string> GetCachedTemporaryResourcePath(std::string_view url) override;

    std::shared_ptr<TextureRequest> LoadTexture(std::string_view resource, Variant variant = {},
                                                TextureEnded ended = {},
                                                ProgressCallback progressUpdated = {}) override;
    std::shared_ptr<TextureRequest> LoadTemporaryTexture(std::string_view url, unsigned resourceVersion,
                                                         TextureEnded ended = {},
                                                         ProgressCallback progressUpdated = {}) override;
    std::shared_ptr<BundleRequest> LoadBundle(std::string_view resource, Variant variant = {}, BundleEnded ended = {},
                                              ProgressCallback progressUpdated = {}) override;
    std::shared_ptr<BundleRequest> LoadTemporaryBundle(std::string_view url, unsigned resourceVersion,
                                                       BundleEnded ended = {},
                                                       ProgressCallback progressUpdated = {}) override;

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    struct Resolved {
        Config::AssetsResource* resource = nullptr;
        Config::AssetsResourceVariant* variant = nullptr;
        explicit operator bool() const { return variant != nullptr; }
    };

    // Reports an argument error and gives nothing when the resource or variant is unknown.
    Resolved Resolve(std::string_view resource, Variant variant);
    bool IsStreamingCopyUsable(const Config::AssetsResourceVariant& variant) const;
    std::optional<std::string> StreamingAssetsFile(const Config::AssetsResourceVariant& variant) const;
    // The older layout, by server path, when the variant has one.
    std::optional<std::string> OlderCachePath(const Config::AssetsResourceVariant& variant) const;
    // Moves a variant cached in the older layout to its place; true when the variant is then cached there.
    bool AdoptOlderCache(const Config::AssetsResource& resource, const Config::AssetsResourceVariant& variant);
    void ClearCache();

    void LoadResource(const std::shared_ptr<AssetRequest>& request, const Config::AssetsResource& resource,
                      Config::AssetsResourceVariant& variant);
    void LoadTemporaryResource(const std::shared_ptr<AssetRequest>& request, std::string_view url, unsigned version);
    // Downloads to `savePath` and loads what arrived; `variant` is the configured one that it takes, if any.
    void DownloadAndLoad(const std::shared_ptr<AssetRequest>& request, std::string url, std::string savePath,
                         unsigned version, Config::AssetsResourceVariant* variant);
    // Forgets `request` as the download of whichever variant it was taking.
    void ReleaseVariant(const std::shared_ptr<AssetRequest>& request);

    std::shared_ptr<Config::AssetsConfigNode> givenNode;
    std::shared_ptr<Config::AssetsConfigNode> configNode;
    std::vector<std::string> defaultVariants;
};

}  // namespace Ambrel::Assets
