#include "framework/core/ConfigTools.h"

#include <atomic>

#include "engine/io/Resources.h"
#include "engine/io/StoredSettings.h"
#include "framework/core/Core.h"
#include "framework/core/CryptographyUtility.h"
#include "framework/core/FileUtility.h"

namespace Ambrel::Config {

namespace {

using Serialization::Json::Json;
using Utility::FileUtility;
using Utility::TargetDirectory;
namespace StoredSettings = Pelmora::StoredSettings;

// The shipped document's resource, and the digest that the build writes beside it.
constexpr std::string_view shippedConfigResource = "Core/config.json";
constexpr std::string_view shippedDigestResource = "Core/config.md5";
// The checksum of the stored counter-patch. With the patch's own id it tells a whole pair from one that a crash cut
// between its two files.
constexpr std::string_view lastCounterPatchIdKey = "Core_LastCounterPatchId";

std::atomic<bool> configFileUnchanged = false;

std::string Setting(std::string_view key) {
    return StoredSettings::GetText(std::string(key));
}

void SetSetting(std::string_view key, const std::string& value) {
    StoredSettings::SetText(std::string(key), value);
}

std::optional<std::string> ReadStored(std::string_view name) {
    return FileUtility::ReadTextFile(name, TargetDirectory::PersistentDataPath);
}

void ForgetStoredPatch() {
    SetSetting(ConfigTools::patchedConfigHashKey, "");
    SetSetting(ConfigTools::lastPatchIdKey, "");
    SetSetting(lastCounterPatchIdKey, "");
    FileUtility::DeleteFile(ConfigTools::lastPatchFile, TargetDirectory::PersistentDataPath);
    FileUtility::DeleteFile(ConfigTools::lastCounterPatchFile, TargetDirectory::PersistentDataPath);
    StoredSettings::Save();
}

// Writes the pair, then the settings that vouch for it, at once rather than at the end of the frame.
void StorePatch(const std::string& patchText, const std::string& counterText) {
    const bool written =
        FileUtility::WriteTextFile(ConfigTools::lastCounterPatchFile, counterText,
                                   TargetDirectory::PersistentDataPath) &&
        FileUtility::WriteTextFile(ConfigTools::lastPatchFile, patchText, TargetDirectory::PersistentDataPath);
    if (!written) {
        Log::Error("The configuration patch could not be stored; it applies until the game ends.");
        ForgetStoredPatch();
        return;
    }
    SetSetting(ConfigTools::lastPatchIdKey, ConfigTools::GetChecksum(patchText));
    SetSetting(lastCounterPatchIdKey, ConfigTools::GetChecksum(counterText));
    SetSetting(ConfigTools::patchedConfigHashKey, ConfigTools::GetConfigHash());
    StoredSettings::Save();
}

// The stored counter-patch, when it belongs to the stored patch.
std::shared_ptr<PropertyTree> ReadCounterPatch() {
    const auto text = ReadStored(ConfigTools::lastCounterPatchFile);
    if (!text || text->empty() || ConfigTools::GetChecksum(*text) != Setting(lastCounterPatchIdKey)) return nullptr;
    try {
        return Json::GetPropertyTreeFromJson(*text);
    } catch (const Serialization::Json::InvalidJsonFormatException&) {
        return nullptr;
    }
}

// The stored patch, when it is whole and readable; otherwise it is dropped with its counter-patch.
std::shared_ptr<PropertyTree> ReadStoredPatch() {
    const auto text = ReadStored(ConfigTools::lastPatchFile);
    if (!text || text->empty()) return nullptr;
    std::string problem;
    std::shared_ptr<PropertyTree> patch;
    if (ConfigTools::GetChecksum(*text) != Setting(ConfigTools::lastPatchIdKey)) {
        problem = "it does not match its stored checksum";
    } else if (!ReadCounterPatch()) {
        problem = "its counter-patch is missing or damaged";
    } else {
        try {
            patch = Json::GetPropertyTreeFromJson(*text);
            if (!patch) problem = "it holds no object";
        } catch (const Serialization::Json::InvalidJsonFormatException& error) {
            problem = error.what();
        }
    }
    if (!problem.empty()) {
        Log::ErrorFormat(
            "The stored configuration patch cannot be used and is dropped ({0}); starting on the shipped "
            "configuration.",
            problem);
        ForgetStoredPatch();
        return nullptr;
    }
    return patch;
}

}  // namespace

std::optional<std::string> ConfigTools::LoadConfigText(bool checkStreamingAssets) {
    if (checkStreamingAssets) {
        if (auto text = FileUtility::ReadTextFile(configPath, TargetDirectory::StreamingAssets)) return text;
    }
    if (auto text = Pelmora::Resources::Read(shippedConfigResource); text && !text->empty()) {
        configFileUnchanged = ValidateHash(*text);
        return text;
    }
    Log::Warning("Local config not found");
    return std::nullopt;
}

std::shared_ptr<Config> ConfigTools::LoadConfig(std::string_view configText) {
    std::optional<std::string> text;
    if (configText.empty()) {
        text = LoadConfigText(false);
    } else {
        text = std::string(configText);
    }
    if (!text) return std::make_shared<Config>();
    std::shared_ptr<PropertyTree> parsed;
    try {
        parsed = Json::GetPropertyTreeFromJson(*text);
    } catch (const Serialization::Json::InvalidJsonFormatException& error) {
        Log::ErrorFormat("The configuration cannot be read: {0}", error.what());
    }
    auto config = parsed ? std::make_shared<Config>(*parsed) : std::make_shared<Config>();
    if (!FileUtility::FileExists(lastPatchFile, TargetDirectory::PersistentDataPath)) return config;
    if (GetConfigHash() != Setting(patchedConfigHashKey)) {
        ForgetStoredPatch();
        return config;
    }
    if (const auto patch = ReadStoredPatch()) config->Update(*patch);
    return config;
}

void ConfigTools::ApplyPatch(std::string_view patchText, bool permanent) {
    const auto config = Core::Config();
    if (!config) {
        Log::Error("Can't apply a configuration patch before the configuration is loaded.");
        return;
    }
    ApplyPatch(*config, patchText, permanent);
}

void ConfigTools::ApplyPatch(Config& config, std::string_view patchText, bool permanent) {
    const std::string text(patchText);
    const std::string id = GetChecksum(text);
    const bool stored = FileUtility::FileExists(lastPatchFile, TargetDirectory::PersistentDataPath);
    const std::string lastId = Setting(lastPatchIdKey);
    if (!lastId.empty() && lastId == id && stored) {
        Log::Info("New patch is identical to currently applied one");
        return;
    }
    const auto patch = Json::GetPropertyTreeFromJson(text);
    if (!patch) {
        Log::Error("The configuration patch holds no object and is ignored.");
        return;
    }
    if (stored && Setting(patchedConfigHashKey) == GetConfigHash()) {
        const auto counter = ReadCounterPatch();
        if (!counter) {
            Log::Error("Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
            return;
        }
        if (permanent) StorePatch(text, Json::GetJsonFromPropertyTree(*ThreeWayMerge(*patch, *counter, config)));
        counter->Update(*patch);
        config.Update(*counter);
        return;
    }
    if (permanent) StorePatch(text, Json::GetJsonFromPropertyTree(*ThreeWayMerge(*patch, config, config)));
    config.Update(*patch);
}

std::string ConfigTools::GetChecksum(std::string_view text) {
    return Utility::CryptographyUtility::MD5(text);
}

std::string ConfigTools::GetConfigHash() {
    std::string digest = Pelmora::Resources::Read(shippedDigestResource).value_or("");
    while (!digest.empty() && (digest.back() == '\n' || digest.back() == ' ')) digest.pop_back();
    return digest;
}

bool ConfigTools::ValidateHash(std::string_view text) {
    return GetChecksum(text) == GetConfigHash();
}

bool ConfigTools::IsConfigFileUnchanged() {
    return configFileUnchanged;
}

}  // namespace Ambrel::Config
