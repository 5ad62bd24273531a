/*
 * Builds the settings that the MoPub plugin is started with: the ad unit id, a log level and the
 * list of mediated networks. A fixed table names each network's adapter class and the Vantor
 * parameters it needs, and a network joins the list only when all of those have values. Parameters
 * are read anew on each call, so they must be available before GetConfiguration runs.
 */
#include "sdk/ads/MoPubConfigurator.h"

#include "engine/core/Console.h"
#include "sdk/Vantor.h"

namespace Fennick::HyperCasual {

namespace {

// Each key pair holds the name that the adapter expects, then the name of the Vantor parameter
// with its value.
struct NetworkEntry {
    const char* configurationClass;
    MoPubConfigurator::ConfigurationKeys keys;
};

// The mediated networks, in the order the plugin is told of them.
const std::vector<NetworkEntry>& NetworkEntries() {
    // Built once, on the first call, and shared by later ones.
    static const std::vector<NetworkEntry> entries = {
        {"FyberAdapterConfiguration", {{"KEY_FYBER_APP_ID", "Fyber_AppId"}}},
        {"AdColonyAdapterConfiguration", {{"appId", "AdColony_appId"}, {"allZoneIds", "adColony_allZoneIds"}}},
        {"AppLovinAdapterConfiguration", {{"sdk_key", "AppLovin_id"}}},
        {"ChartboostAdapterConfiguration", {{"appId", "ChartBoost_id"}, {"appSignature", "ChartBoost_signature"}}},
        {"PangleAdapterConfiguration", {{"app_id", "Pangle_id"}}},
        {"TapjoyAdapterConfiguration", {{"sdkKey", "Tapjoy_sdk_key"}}},
        {"VungleAdapterConfiguration", {{"appId", "Vungle_id"}}},
        {"IronSourceAdapterConfiguration", {{"applicationKey", "IronSource_id"}}},
    };
    return entries;
}

// Names match exactly, so "debug", an empty value or anything else unknown gives the silent level.
int LogLevel(const std::string& name) {
    if (name == "Info") return MoPubConfigurator::infoLogLevel;
    if (name == "Debug") return MoPubConfigurator::debugLogLevel;
    return MoPubConfigurator::silentLogLevel;
}

}  // namespace

Pelmora::Platform::SdkConfiguration MoPubConfigurator::GetConfiguration(const std::string& moPubId) {
    return {.adUnitId = moPubId,
            .logLevel = LogLevel(Vantor::GetParameter("MP_LOG_LEVEL")),
            .mediatedNetworks = GetMediatedNetworks()};
}

MoPubConfigurator::Networks MoPubConfigurator::GetMediatedNetworks() {
    Networks list;
    for (const NetworkEntry& entry : NetworkEntries()) {
        // The string_view makes this compare text; two plain char pointers would compare
        // addresses. The line is logged before the keys are checked, so it does not mean that the
        // network was added.
        if (std::string_view(entry.configurationClass) == "AppLovinAdapterConfiguration") {
            Pelmora::Console::Info("MoPubConfiguration :: AddAppLovinIfPossible");
        }
        AddProividerIfPossible(list, entry.configurationClass, entry.keys);
    }
    return list;
}

void MoPubConfigurator::AddProividerIfPossible(Networks& list, const std::string& configurationClass,
                                               const ConfigurationKeys& configurationKeys) {
    Pelmora::Platform::MediatedNetwork network{.adapterConfigurationClassName = configurationClass};
    for (const auto& [adapterKey, parameterName] : configurationKeys) {
        std::string value = Vantor::GetParameter(parameterName);
        // One missing value drops the whole network: with AdColony_appId set but
        // adColony_allZoneIds empty, the half-filled local entry is discarded and the list stays
        // as it was.
        if (value.empty()) return;
        network.networkConfiguration[adapterKey] = std::move(value);
    }
    list.push_back(std::move(network));
    Pelmora::Console::Info("MoPubConfiguration :: AddProividerIfPossible :: " + configurationClass);
}

}  // namespace Fennick::HyperCasual
