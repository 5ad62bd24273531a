#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/consent/ConsentStatusData.h"

namespace Ambrel::Privacy::Data {

// Sends the advertising-identifier consent to the device's source and every other type to the configured store. A
// missing store or source reads as Unknown and ignores writes. Lives as long as the consent service.
class ConsentStatusController : public IConsentStatusData, public Pelmora::Tracked {
public:
    // Makes the store of that registered type name, and the first registered advertising-identifier source.
    explicit ConsentStatusController(const std::string& consentStatusDataTypeName);

    // Waits for the source, then for the store.
    Pelmora::Task<> WaitForInitialization() override;
    ConsentStatus GetConsentStatus(ConsentType type) override;
    void SetConsentStatus(ConsentType type, ConsentStatus status) override;
    Pelmora::Task<bool> SaveConsentStatuses() override;

    // Raised only when the device's source reports a change; writes through the controller raise nothing.
    Pelmora::Event<ConsentType, ConsentStatus> ConsentStatusChanged;

private:
    void OnAdvertisingIdentifierStatusChanged(ConsentStatus status);

    std::shared_ptr<IConsentStatusData> consentStatusData;
    std::shared_ptr<IAdvertisingIdentifierStatusData> advertisingIdentifierStatusData;
};

}  // namespace Ambrel::Privacy::Data
