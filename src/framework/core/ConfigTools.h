#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Config.h"

namespace Ambrel::Config {

// Loads the configuration document and applies remote patches. A permanent patch is stored with a counter-patch that
// restores what it changed, so that the next patch replaces it instead of stacking on it.
class ConfigTools {
public:
    // Names of the stored patch's files (in the persistent data folder) and settings.
    static constexpr std::string_view lastPatchFile = "lastPatch.json";
    static constexpr std::string_view lastCounterPatchFile = "lastCounterPatch.json";
    static constexpr std::string_view lastPatchIdKey = "Core_LastPatchId";
    static constexpr std::string_view patchedConfigHashKey = "Core_PatchedConfigHash";
    static constexpr std::string_view configPath = "Core/config.json";

    // The document: from the streaming assets when asked and present there, else the shipped resource
    // "Core/config"; none, with a warning, when neither is there.
    static std::optional<std::string> LoadConfigText(bool checkStreamingAssets = false);

    // The configuration from `configText` (the shipped document when empty) with the stored patch applied. A stored
    // patch of another build, or one that cannot be read, is dropped with its counter-patch.
    static std::shared_ptr<Config> LoadConfig(std::string_view configText = {});

    // Applies a patch to Core's configuration; a permanent one is also stored. Malformed text throws
    // Serialization::Json::InvalidJsonFormatException and changes nothing.
    static void ApplyPatch(std::string_view patchText, bool permanent);
    // The same on a given configuration.
    static void ApplyPatch(Config& config, std::string_view patchText, bool permanent);

    // A tree shaped like `source` that holds what `firstCheck`, or else `secondCheck`, holds at each of its places,
    // and "null" where neither holds anything.
    static std::shared_ptr<PropertyTree> ThreeWayMerge(const PropertyTree& source, const PropertyTree& firstCheck,
                                                       const PropertyTree& secondCheck);

    // Lower-case hexadecimal MD5 of the text.
    static std::string GetChecksum(std::string_view text);
    // The digest that the build made of the shipped document.
    static std::string GetConfigHash();
    static bool ValidateHash(std::string_view text);
    // Whether the shipped document that was last loaded matched the build's digest.
    static bool IsConfigFileUnchanged();
};

}  // namespace Ambrel::Config
