/*
 * Registers the consent service in the service catalog and its views and status sources with
 * reflection, which lets the rest of the consent code create them from type names.
 */
#include "framework/consent/ConsentTypes.h"

#include "framework/consent/AdvertisingIdentifierConsentView.h"
#include "framework/consent/ConsentService.h"
#include "framework/consent/DeviceAdvertisingIdentifierStatusData.h"
#include "framework/consent/PrivacyPolicyView.h"
#include "framework/core/JsonObjects.h"
#include "framework/core/ServiceCatalog.h"

namespace Ambrel::Privacy {

void RegisterConsentTypes() {
    using Utility::ReflectionUtility;
    constexpr const char* role = "Ambrel.Privacy.IConsentService";
    ServiceCatalog::AddRole<IConsentService>({.name = role,
                                              .typeKey = "servicesFacade/servicesConfig/consentServiceType",
                                              .defaultType = "Ambrel.Privacy.ConsentService"});
    // The type name must equal the role's default type above, and the interface list must hold the
    // role's name. The service starts after the two services listed last.
    ServiceCatalog::AddType<ConsentService>(
        {.name = "Ambrel.Privacy.ConsentService",
         .interfaces = {role},
         .initializeAfter = {"Ambrel.Logging.ILoggerConfiguratorService", "Ambrel.IFrameHostService"}});

    // The second template argument is the interface under which the type is requested later, here
    // by CreateInstance of IConsentView.
    ReflectionUtility::Register<PrivacyPolicyView, IConsentView>("Ambrel.Privacy.PrivacyPolicyView");
    ReflectionUtility::Register<AdvertisingIdentifierConsentView, IConsentView>(
        "Ambrel.Privacy.AdvertisingIdentifierConsentView");
    ReflectionUtility::Register<Data::StoredSettingsConsentStatusData, Data::IConsentStatusData>(
        "Ambrel.Privacy.Data.StoredSettingsConsentStatusData");
    // No configured name selects this one: the status controller looks up the types registered for
    // this interface.
    ReflectionUtility::Register<Data::DeviceAdvertisingIdentifierStatusData, Data::IAdvertisingIdentifierStatusData>(
        "Ambrel.Privacy.Data.DeviceAdvertisingIdentifierStatusData");
}

}  // namespace Ambrel::Privacy
