/*
 * Finds resources, their variants and the server to use in the assets configuration. The lookups
 * return pointers into the configuration itself, not copies, so changing its vectors can leave
 * them dangling. A failed lookup goes through Refuse and may come back as null.
 */
#include "framework/assets/AssetsConfig.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/Exceptions.h"
#include "framework/core/Format.h"

namespace Ambrel::Assets::Config {
namespace {

// T only gives the null its type, so that a lookup can report and return in one statement.
template <class T>
T* Refuse(const std::string& message) {
    Exceptions::Throw(std::invalid_argument(message));
    return nullptr;
}

}  // namespace

std::vector<AssetsResourceVariant*> AssetsResource::GetVariants() {
    if (variants.empty()) return {&defaultVariant};
    std::vector<AssetsResourceVariant*> all;
    // By reference, because the address of a loop copy would dangle.
    for (auto& variant : variants) all.push_back(&variant);
    return all;
}

AssetsResourceVariant* AssetsResource::GetVariant(const std::vector<std::string>& defaultVariants) {
    if (variants.empty()) return &defaultVariant;
    // The resource's order decides, not that of `defaultVariants`: variants "hd", "sd" with
    // defaults "sd", "hd" give "hd".
    const auto found = std::ranges::find_if(
        variants, [&](const auto& variant) { return std::ranges::count(defaultVariants, variant.identifier) > 0; });
    if (found != variants.end()) return &*found;
    return Refuse<AssetsResourceVariant>(
        Utility::Format("Resource with identifier \"{0}\" contains at least one variant. None from default variants "
                        "were found. Use GetVariant with variantName instead.",
                        identifier));
}

AssetsResourceVariant* AssetsResource::GetVariant(std::string_view variantIdentifier) {
    // Searches the listed variants only; the default variant is not considered, even if its
    // identifier matches.
    const auto found = std::ranges::find(variants, variantIdentifier, &AssetsResourceVariant::identifier);
    if (found != variants.end()) return &*found;
    return Refuse<AssetsResourceVariant>(Utility::Format(
        "Variant with identifier \"{0}\" does not exist in \"{1}\" resource.", variantIdentifier, identifier));
}

AssetsResource* AssetsConfigNode::FindResource(std::string_view identifier) {
    const auto found = std::ranges::find(resources, identifier, &AssetsResource::identifier);
    if (found != resources.end()) return &*found;
    return Refuse<AssetsResource>(
        Utility::Format("Could not find resource named \"{0}\" in Assets config.", identifier));
}

const AssetsServerConfig& AssetsConfigNode::GetServerConfig(const AssetsResourceVariant& variant) const {
    // An empty url marks a variant without a server of its own. The reference points into the
    // variant or this node and must not outlive it.
    return variant.customServerConfig.url.empty() ? serverConfig : variant.customServerConfig;
}

}  // namespace Ambrel::Assets::Config
