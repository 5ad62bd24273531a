#pragma once

#include <optional>
#include <string>

namespace Pelmora::Platform {

// What a mediation plugin tells of one paid impression.
struct AdImpression {
    std::string json;  // the plugin's whole record, as a JSON object
    std::string networkName;
    std::string adUnitFormat;
    std::string adUnitName;
    std::string currency = "USD";
    std::optional<double> revenue;  // in `currency`; none when the network does not say
};

}  // namespace Pelmora::Platform
