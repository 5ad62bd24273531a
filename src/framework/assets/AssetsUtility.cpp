/*
 * Turns configured resources, server paths and addresses into server addresses and cache-relative
 * paths, holding no state. Only the temporary lookup reads the disk: it derives an address's base
 * path and asks Cache for the metadata there, while Cache calls back here for that same base path.
 * Paths are built unchecked; Cache checks them when they are used.
 */
#include "framework/assets/AssetsUtility.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "framework/assets/Cache.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Format.h"

namespace Ambrel::Assets {
namespace {

// Longest file-name part of a temporary entry, in bytes, leaving room for the hash and the extensions.
constexpr std::size_t maximumNameLength = 64;

// FNV-1a: the same in every run and on every machine.
std::int32_t HashText(std::string_view text) {
    // Names of entries already on disk contain this value, so a change to the hash would leave
    // them unfindable. The unsigned type lets the multiplication wrap.
    std::uint32_t hash = 2166136261u;
    for (const char character : text) {
        hash ^= static_cast<unsigned char>(character);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// The last part of the address's path without its extension, in letters that every file system takes.
std::string FileNameWithoutExtension(std::string_view url) {
    // The query goes first, since it may hold slashes and dots of its own:
    // "a/banner.v2.png?f=x/y.z" gives "banner.v2". An address that ends in "/" gives an empty
    // name.
    url = url.substr(0, url.find_first_of("?#"));
    if (const auto slash = url.rfind('/'); slash != std::string_view::npos) url.remove_prefix(slash + 1);
    if (const auto dot = url.rfind('.'); dot != std::string_view::npos && dot > 0) url = url.substr(0, dot);
    std::string name;
    // Works on bytes, so a two-byte UTF-8 letter becomes "__"; addresses whose names become alike
    // this way still differ by their hash.
    for (const char character : url.substr(0, maximumNameLength)) {
        const bool plain = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                           (character >= '0' && character <= '9') || character == '-' || character == '_' ||
                           character == '.';
        name += plain ? character : '_';
    }
    return name;
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

std::optional<std::string> AssetsUtility::CombineUri(std::string_view baseUri, std::string_view relativeUri) {
    if (baseUri.empty()) {
        Exceptions::Throw(std::invalid_argument("Server url cannot be empty."));
        return std::nullopt;
    }
    while (baseUri.ends_with('/')) baseUri.remove_suffix(1);
    return std::string(baseUri) + "/" + std::string(TrimStart(relativeUri, "/"));
}

std::string AssetsUtility::GetFilePathInCache(std::string_view relativePath) {
    return std::string(ResourcesRelativePath) + "/" + std::string(TrimStart(relativePath, "/\\"));
}

std::string AssetsUtility::GetVariantCachePath(const Config::AssetsResource& resource,
                                               const Config::AssetsResourceVariant& variant) {
    std::string path = std::string(ResourcesRelativePath) + "/" + resource.identifier;
    if (!variant.identifier.empty()) path += "/" + variant.identifier;
    return path;
}

std::string AssetsUtility::GetTemporaryBasePathForUrl(std::string_view url) {
    // The hash may be -2147483648, whose absolute value needs more than 32 bits, so it is widened
    // before the sign is dropped.
    return Utility::Format("{0}{1}{2}_{3}", TemporaryFilesRelativePath, "/", FileNameWithoutExtension(url),
                           std::llabs(static_cast<long long>(HashText(url))));
}

std::string AssetsUtility::GetTemporaryCachePathForUrl(std::string_view url, std::optional<AssetMetadata>& metadata) {
    const std::string base = GetTemporaryBasePathForUrl(url);
    metadata = Cache::LoadFileMeta(base);
    // Metadata alone decides: the data file is not looked for, so the returned path may not exist.
    return metadata ? base + metadata->fileExtension : base;
}

}  // namespace Ambrel::Assets
