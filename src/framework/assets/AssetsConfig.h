#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Config.h"

namespace Ambrel::Assets {
class AssetRequest;
}

namespace Ambrel::Assets::Config {

struct AssetsServerConfig {
    std::string url;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("url", url);
    }
};

// One form of a resource, such as a resolution. It may ship in the streaming assets and be fetched from a server.
struct AssetsResourceVariant {
    std::string identifier;    // may be empty
    std::string resourceName;  // the name of the bundle, to find it among those loaded
    unsigned requiredVersion = 1;
    std::string serverRelativePath;
    AssetsServerConfig customServerConfig;
    std::string streamingAssetsPath;
    unsigned versionInStreamingAssets = 1;

    // The request that is downloading this variant now, if any.
    std::shared_ptr<AssetRequest> DownloadRequest;
    bool IsDownloading() const { return DownloadRequest != nullptr; }

    template <class Fields>
    void Describe(Fields& fields) {
        fields("identifier", identifier);
        fields("resourceName", resourceName);
        fields("requiredVersion", requiredVersion);
        fields("serverRelativePath", serverRelativePath);
        fields("customServerConfig", customServerConfig);
        fields("streamingAssetsPath", streamingAssetsPath);
        fields("versionInStreamingAssets", versionInStreamingAssets);
    }
};

struct AssetsResource {
    std::string identifier;
    AssetsResourceVariant defaultVariant;  // used when there are no variants
    std::vector<AssetsResourceVariant> variants;

    bool HasVariants() const { return !variants.empty(); }
    // The variants, or the default variant alone.
    std::vector<AssetsResourceVariant*> GetVariants();

    // Unnamed: the default variant, or the first variant whose identifier is among `defaultVariants`. Named: the first
    // of that identifier. None, reported as an argument error, when there is no such variant.
    AssetsResourceVariant* GetVariant(const std::vector<std::string>& defaultVariants);
    AssetsResourceVariant* GetVariant(std::string_view variantIdentifier);

    template <class Fields>
    void Describe(Fields& fields) {
        fields("identifier", identifier);
        fields("defaultVariant", defaultVariant);
        fields("variants", variants);
    }
};

// The "CoreAssets" node: what may be downloaded, from where, and how long downloads and temporary files may take.
struct AssetsConfigNode : Ambrel::Config::ConfigNode {
    static constexpr std::string_view ConfigKey = "CoreAssets";

    int timeout = 60000;                  // milliseconds without progress before a download fails
    int temporaryResourcesRetention = 7;  // days that an unread temporary file stays cached
    AssetsServerConfig serverConfig;
    std::vector<AssetsResource> resources;

    std::chrono::hours TemporaryResourcesRetentionTimeSpan() const {
        return std::chrono::hours(24) * temporaryResourcesRetention;
    }

    // The first resource of that identifier; none, reported as an argument error, when there is none.
    AssetsResource* FindResource(std::string_view identifier);
    // The variant's own server when it names one, else the node's.
    const AssetsServerConfig& GetServerConfig(const AssetsResourceVariant& variant) const;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("timeout", timeout);
        fields("temporaryResourcesRetention", temporaryResourcesRetention);
        fields("serverConfig", serverConfig);
        fields("resources", resources);
    }
};

struct AssetsConfig : AssetsConfigNode {};

}  // namespace Ambrel::Assets::Config
