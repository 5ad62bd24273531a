/*
 * Splits consent statuses between two backends: the configured store and a registered source for
 * the advertising identifier. Both are created by type name in the constructor, and either may be
 * absent for the controller's whole life. Reads and writes are routed by type, while changes
 * reported by the source come back as events that carry the type.
 */
#include "framework/consent/ConsentStatusController.h"

#include "framework/core/Log.h"
#include "framework/core/ReflectionUtility.h"

namespace Ambrel::Privacy::Data {

using Utility::ReflectionUtility;

ConsentStatusController::ConsentStatusController(const std::string& consentStatusDataTypeName) {
    consentStatusData = ReflectionUtility::CreateInstance<IConsentStatusData>(consentStatusDataTypeName);
    // A missing store does not end construction: the advertising-identifier source is set up
    // regardless and works without it.
    if (!consentStatusData) {
        Log::ErrorFormat("{0} could not create instance of '{1}'. Consent statuses won't be saved. Check '{2}'",
                         "ConsentStatusController", consentStatusDataTypeName, "ConsentConfigNode");
    }
    const auto sources = ReflectionUtility::GetInheritingTypes<IAdvertisingIdentifierStatusData>();
    if (sources.empty()) {
        Log::WarningFormat(
            "{0} could not find implementation of '{1}' for current platform. Status of AdvertisingIdentifier consent "
            "will stay Unknown.",
            "ConsentStatusController", "IAdvertisingIdentifierStatusData");
        return;
    }
    // The source is found by its interface, not by configuration, so with several registered the
    // first one listed is used.
    advertisingIdentifierStatusData = ReflectionUtility::CreateInstance<IAdvertisingIdentifierStatusData>(sources[0]);
    if (advertisingIdentifierStatusData) {
        advertisingIdentifierStatusData->ConsentStatusChanged.Subscribe(
            this, &ConsentStatusController::OnAdvertisingIdentifierStatusChanged);
    }
}

Pelmora::Task<> ConsentStatusController::WaitForInitialization() {
    // Held here, so that the awaited parts outlive a controller dropped meanwhile.
    const auto source = advertisingIdentifierStatusData;
    const auto store = consentStatusData;
    if (source) co_await source->WaitForInitialization();
    if (store) co_await store->WaitForInitialization();
}

ConsentStatus ConsentStatusController::GetConsentStatus(ConsentType type) {
    // An exact comparison, so callers pass one single type. AdvertisingIdentifier (8) goes to the
    // source, whereas 9, the same bit joined with PrivacyPolicy, would go to the store.
    if (type == ConsentType::AdvertisingIdentifier) {
        return advertisingIdentifierStatusData ? advertisingIdentifierStatusData->GetConsentStatus()
                                               : ConsentStatus::Unknown;
    }
    return consentStatusData ? consentStatusData->GetConsentStatus(type) : ConsentStatus::Unknown;
}

void ConsentStatusController::SetConsentStatus(ConsentType type, ConsentStatus status) {
    if (type == ConsentType::AdvertisingIdentifier) {
        if (advertisingIdentifierStatusData) advertisingIdentifierStatusData->SetConsentStatus(status);
    } else if (consentStatusData) {
        consentStatusData->SetConsentStatus(type, status);
    }
}

Pelmora::Task<bool> ConsentStatusController::SaveConsentStatuses() {
    // Without a store nothing is kept, so nothing was saved.
    const auto store = consentStatusData;
    if (!store) co_return false;
    // The result is the store's alone; the advertising-identifier source takes no part in saving.
    co_return co_await store->SaveConsentStatuses();
}

// The source's event carries only a status, so the type is added here before the service hears of
// it.
void ConsentStatusController::OnAdvertisingIdentifierStatusChanged(ConsentStatus status) {
    ConsentStatusChanged.Raise(ConsentType::AdvertisingIdentifier, status);
}

}  // namespace Ambrel::Privacy::Data
