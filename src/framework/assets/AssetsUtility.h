#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/assets/AssetMetadata.h"
#include "framework/assets/AssetsConfig.h"

namespace Ambrel::Assets {

// How resources and addresses map to servers and to places in the cache.
class AssetsUtility {
public:
    static constexpr std::string_view ResourcesRelativePath = "AssetBundles";
    static constexpr std::string_view TemporaryFilesRelativePath = "Temp";

    // The base without trailing "/", one "/", and the relative part without leading ones. An empty base is reported
    // as an argument error "Server url cannot be empty." and gives none.
    static std::optional<std::string> CombineUri(std::string_view baseUri, std::string_view relativeUri);

    // "AssetBundles/" + the path without leading separators: the older layout, by server path.
    static std::string GetFilePathInCache(std::string_view relativePath);
    // "AssetBundles/resource", or "AssetBundles/resource/variant" for a variant with an identifier.
    static std::string GetVariantCachePath(const Config::AssetsResource& resource,
                                           const Config::AssetsResourceVariant& variant);

    // "Temp/" + the address's file name without extension + "_" + a hash of the whole address: the base path of the
    // address's entry, whether it is cached or not.
    static std::string GetTemporaryBasePathForUrl(std::string_view url);
    // The entry's data path when its metadata exists (with the metadata), else the base path.
    static std::string GetTemporaryCachePathForUrl(std::string_view url, std::optional<AssetMetadata>& metadata);
};

}  // namespace Ambrel::Assets
