#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ads/MoPubPlugin.h"

namespace Fennick::HyperCasual {

// Builds the MoPub plugin's start-up configuration: its log level and the networks it mediates, each added only when
// every parameter that network needs is set.
class MoPubConfigurator {
public:
    using Networks = std::vector<Pelmora::Platform::MediatedNetwork>;
    // Pairs of (the adapter's key, the parameter that holds its value).
    using ConfigurationKeys = std::vector<std::pair<std::string, std::string>>;

    static Pelmora::Platform::SdkConfiguration GetConfiguration(const std::string& moPubId);
    static Networks GetMediatedNetworks();
    static void AddProividerIfPossible(Networks& list, const std::string& configurationClass,
                                       const ConfigurationKeys& configurationKeys);

    // The plugin's log levels.
    static constexpr int debugLogLevel = 20;
    static constexpr int infoLogLevel = 30;
    static constexpr int silentLogLevel = 70;
};

}  // namespace Fennick::HyperCasual
