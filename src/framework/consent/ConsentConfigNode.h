#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/consent/ConsentType.h"
#include "framework/core/Config.h"

namespace Ambrel::Privacy {

// Which view asks for one consent type, and whether it is asked for at start without anyone asking.
struct ConsentTypeViewConfiguration {
    ConsentType consentType = ConsentType::None;
    std::string consentViewTypeName;
    bool askForConsentAutomatically = false;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("consentType", consentType);
        fields("consentViewTypeName", consentViewTypeName);
        fields("askForConsentAutomatically", askForConsentAutomatically);
    }
};

// The "consent" node: the views, the management view and the status store, all by type name.
struct ConsentConfigNode : Config::ConfigNode {
    static constexpr std::string_view ConfigKey = "consent";
    static constexpr std::string_view viewConfigurationsKey = "consentTypeViewConfigurations";

    std::vector<ConsentTypeViewConfiguration> consentTypeViewConfigurations;
    std::string consentManagementViewTypeName;
    std::string consentStatusDataTypeName;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("consentTypeViewConfigurations", consentTypeViewConfigurations);
        fields("consentManagementViewTypeName", consentManagementViewTypeName);
        fields("consentStatusDataTypeName", consentStatusDataTypeName);
    }
};

}  // namespace Ambrel::Privacy
