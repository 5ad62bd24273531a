/*
 * Runs the life cycle of the asset service and answers questions about resources, their cached
 * files and their downloads. Nearly every method for a configured resource goes through Resolve,
 * which turns names into pointers into the configuration; the methods for temporary resources work
 * from the URL alone. The running download of a variant is stored in the variant itself, so the
 * configuration also serves as the list of active downloads. OnInitialize has to come first, since
 * it supplies that configuration.
 */
#include "framework/assets/AssetsService.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "engine/core/WallClock.h"
#include "framework/assets/AssetsUtility.h"
#include "framework/assets/Cache.h"
#include "framework/core/Core.h"
#include "framework/core/Exceptions.h"
#include "framework/core/FileUtility.h"
#include "framework/core/Format.h"
#include "framework/core/Log.h"

namespace Ambrel::Assets {
namespace fs = std::filesystem;

AssetsService::AssetsService(std::shared_ptr<Config::AssetsConfigNode> node) : givenNode(std::move(node)) {}

// Takes the node given to the constructor, else the one in Core's configuration, else a default
// one. givenNode is kept apart because OnDeinitialize drops configNode, and a later start can then
// use the same node again.
void AssetsService::OnInitialize() {
    configNode = givenNode;
    if (!configNode) {
        const auto config = Core::Config();
        configNode =
            config ? config->GetDeserializedPropertyTree<Config::AssetsConfigNode>(Config::AssetsConfigNode::ConfigKey)
                   : std::make_shared<Config::AssetsConfigNode>();
    }
    // The list starts empty at each start, so default variants are to be added after
    // initialization. ClearCache comes last because it reads configNode.
    defaultVariants.clear();
    ClearCache();
}

void AssetsService::OnDeinitialize() {
    defaultVariants.clear();
    // Has to run before configNode is dropped: the downloads are found through the configuration,
    // and without it this call returns at once.
    CancelAllDownloads();
    configNode.reset();
}

void AssetsService::ClearCache() {
    std::set<std::string, std::less<>> configured;
    for (auto& resource : configNode->resources) {
        for (const auto* variant : resource.GetVariants()) {
            // Built by the same function that loads and downloads use for their paths; a different
            // one would make files still in use look undefined and delete them.
            configured.insert(AssetsUtility::GetVariantCachePath(resource, *variant));
        }
    }
    for (const auto& entry : Cache::ListEntries(AssetsUtility::ResourcesRelativePath)) {
        if (configured.contains(entry.basePath)) continue;
        Log::InfoFormat("Removed undefined assets resource from the cache: {0}", entry.dataPath);
        Cache::DeleteFile(entry.dataPath, true);
    }
    const auto now = Pelmora::WallClock::Now();
    const auto retention = configNode->TemporaryResourcesRetentionTimeSpan();
    for (const auto& entry : Cache::ListEntries(AssetsUtility::TemporaryFilesRelativePath)) {
        // Metadata whose file has gone counts as long unused.
        const auto lastAccess = Cache::GetLastAccessTimeToFile(entry.dataPath);
        // The limit itself still counts as kept: with a retention of 7 days, a file read exactly 7
        // days ago stays and one read a second earlier goes.
        if (lastAccess && now - *lastAccess <= retention) continue;
        Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", entry.dataPath);
        Cache::DeleteFile(entry.dataPath, false);
    }
}

void AssetsService::AddDefaultVariant(std::string variantIdentifier) {
    defaultVariants.push_back(std::move(variantIdentifier));
}

// Tests true only if a variant was found, so a known resource with an unknown variant is a failure
// too. The pointers lead into configNode and are valid no longer than it is.
AssetsService::Resolved AssetsService::Resolve(std::string_view resource, Variant variant) {
    if (!configNode) {
        Exceptions::Throw(std::logic_error("The asset service has not been initialized."));
        // Needed because Throw may report the error and return; the callers then get an empty
        // result to test.
        return {};
    }
    Resolved resolved{.resource = configNode->FindResource(resource)};
    if (!resolved.resource) return resolved;
    // A variant named by the caller is looked up alone; without one, the whole list of default
    // variants decides.
    resolved.variant =
        variant ? resolved.resource->GetVariant(*variant) : resolved.resource->GetVariant(defaultVariants);
    return resolved;
}

std::optional<std::string> AssetsService::StreamingAssetsFile(const Config::AssetsResourceVariant& variant) const {
    // The path comes from the configuration, which remote patches change: it may name nothing outside the folder.
    const fs::path relative = fs::path(variant.streamingAssetsPath).lexically_normal();
    // Normalizing first exposes hidden steps upwards: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" becomes "b" and passes. The test for empty must stay in front, as an empty
    // path has no first element to read.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    std::string full =
        Utility::FileUtility::GetGlobalPathToFile(relative.string(), Utility::TargetDirectory::StreamingAssets);
    std::error_code error;
    // With the error code, a missing or unreadable file gives false instead of an exception.
    if (!fs::is_regular_file(full, error)) return std::nullopt;
    return full;
}

// The disk is touched last, after the cheap tests. Version 4 serves a required 4 or 3, but not 5.
bool AssetsService::IsStreamingCopyUsable(const Config::AssetsResourceVariant& variant) const {
    return !variant.streamingAssetsPath.empty() && variant.versionInStreamingAssets >= variant.requiredVersion &&
           StreamingAssetsFile(variant).has_value();
}

std::optional<std::string> AssetsService::OlderCachePath(const Config::AssetsResourceVariant& variant) const {
    if (variant.serverRelativePath.empty()) return std::nullopt;
    return AssetsUtility::GetFilePathInCache(variant.serverRelativePath);
}

bool AssetsService::AdoptOlderCache(const Config::AssetsResource& resource,
                                    const Config::AssetsResourceVariant& variant) {
    const auto older = OlderCachePath(variant);
    // An outdated copy in the older layout is left where it is, and the caller goes on as if there
    // were none.
    if (!older || !Cache::IsCachedVersionUpToDate(*older, variant.requiredVersion)) return false;
    const std::string path = AssetsUtility::GetVariantCachePath(resource, variant);
    // Both layouts can name the same path; there is nothing to move then, and the file is only
    // confirmed below.
    if (*older != path) {
        Log::InfoFormat(
            "Moving resource \"{0}\"{1} to the new path...", resource.identifier,
            variant.identifier.empty() ? std::string() : Utility::Format(" variant \"{0}\"", variant.identifier));
        Cache::MoveFile(*older, path);
    }
    // Looks at the outcome instead of trusting the move, so a failed move gives false and the
    // caller can still download.
    return Cache::ContainsFile(path);
}

bool AssetsService::IsDownloadingResource(std::string_view resource, Variant variant) {
    const auto resolved = Resolve(resource, variant);
    return resolved && resolved.variant->IsDownloading();
}

// Null means either that the name is unknown, which Resolve has reported, or that nothing is being
// downloaded.
std::shared_ptr<AssetRequest> AssetsService::GetCurrentDownloadRequest(std::string_view resource, Variant variant) {
    const auto resolved = Resolve(resource, variant);
    return resolved ? resolved.variant->DownloadRequest : nullptr;
}

void AssetsService::CancelDownload(std::string_view resource, Variant variant) {
    // This is a shared pointer of its own, so the request survives the cancellation even when
    // ReleaseVariant clears the variant's link meanwhile.
    const auto request = GetCurrentDownloadRequest(resource, variant);
    if (!request) {
        if (variant) {
            Log::WarningFormat(
                "There is no asset download request being active for the resource: {0} with variant {1}.", resource,
                *variant);
        } else {
            Log::WarningFormat("There is no asset download request being active for the resource: {0}.", resource);
        }
        return;
    }
    if (request->State == AssetRequestState::Downloading) request->CancelDownload();
}

// Walks the configuration, so downloads of temporary resources are not touched.
void AssetsService::CancelAllDownloads() {
    if (!configNode) return;
    for (auto& resource : configNode->resources) {
        if (resource.HasVariants()) {
            for (const auto& variant : resource.variants) {
                // The identifier is passed explicitly, since without it the default variants would
                // choose and might pick another variant.
                if (variant.IsDownloading()) CancelDownload(resource.identifier, variant.identifier);
            }
        } else if (resource.defaultVariant.IsDownloading()) {
            CancelDownload(resource.identifier);
        }
    }
}

// Only looks and moves nothing: a copy in the older layout counts once a load or download has
// brought it to the present path.
bool AssetsService::IsResourceUpToDate(std::string_view resource, Variant variant) {
    const auto resolved = Resolve(resource, variant);
    if (!resolved) return false;
    return IsStreamingCopyUsable(*resolved.variant) ||
           Cache::IsCachedVersionUpToDate(AssetsUtility::GetVariantCachePath(*resolved.resource, *resolved.variant),
                                          resolved.variant->requiredVersion);
}

void AssetsService::DeleteCachedResource(std::string_view resource, Variant variant) {
    if (const auto resolved = Resolve(resource, variant)) {
        // Concerns the cache alone; a copy in the streaming assets stays and can still be loaded.
        Cache::DeleteFile(AssetsUtility::GetVariantCachePath(*resolved.resource, *resolved.variant), true);
    }
}

std::string AssetsService::GetCachedResourcePath(std::string_view resource, Variant variant) {
    const auto resolved = Resolve(resource, variant);
    if (!resolved) return {};
    const std::string path = AssetsUtility::GetVariantCachePath(*resolved.resource, *resolved.variant);
    // When nothing is cached, this is the place where the file would be, so a path that is not
    // empty does not prove that the file exists.
    return Cache::FullPath(Cache::FindCachedFile(path).value_or(path)).value_or(std::string());
}

bool AssetsService::IsTemporaryResourceUpToDate(std::string_view url, unsigned resourceVersion) {
    // Stays false when nothing is cached; the returned path itself is not needed here.
    bool upToDate = false;
    Cache::GetCachedFilePathForUrl(url, resourceVersion, upToDate);
    return upToDate;
}

void AssetsService::DeleteTemporaryResource(std::string_view url) {
    Cache::DeleteFile(AssetsUtility::GetTemporaryBasePathForUrl(url), true);
}

std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(std::string_view url) {
    std::optional<AssetMetadata> metadata;
    const std::string path = AssetsUtility::GetTemporaryCachePathForUrl(url, metadata);
    // A path can be worked out for any URL, so the metadata decides whether something is cached
    // under it.
    return metadata ? Cache::FullPath(path) : std::nullopt;
}

}  // namespace Ambrel::Assets
