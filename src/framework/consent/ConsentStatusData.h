#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/consent/ConsentType.h"

namespace Ambrel::Privacy::Data {

// Where answered consents are kept, chosen by type name in the "consent" node.
class IConsentStatusData {
public:
    virtual ~IConsentStatusData() = default;

    // Ends when the store can be read.
    virtual Pelmora::Task<> WaitForInitialization() = 0;
    virtual ConsentStatus GetConsentStatus(ConsentType type) = 0;
    virtual void SetConsentStatus(ConsentType type, ConsentStatus status) = 0;
    virtual Pelmora::Task<bool> SaveConsentStatuses() = 0;
};

// The advertising-identifier consent, which follows the device's ad-tracking setting and cannot be set by hand.
class IAdvertisingIdentifierStatusData {
public:
    virtual ~IAdvertisingIdentifierStatusData() = default;

    Pelmora::Event<ConsentStatus> ConsentStatusChanged;

    virtual Pelmora::Task<> WaitForInitialization() = 0;
    virtual ConsentStatus GetConsentStatus() = 0;
    virtual void SetConsentStatus(ConsentStatus status) = 0;
};

class ConsentStatusDataUtility {
public:
    // The stored-settings key of a type: "consent_status_" and the type's name.
    static std::string GetConsentStatusPrefKey(ConsentType type);
    // The status stored under the type's key; Unknown when it is absent.
    static ConsentStatus ReadStoredStatus(ConsentType type);
    static void WriteStoredStatus(ConsentType type, ConsentStatus status);
};

// Keeps every status in the engine's stored settings, which are written at the end of the frame.
class StoredSettingsConsentStatusData : public IConsentStatusData {
public:
    Pelmora::Task<> WaitForInitialization() override;
    ConsentStatus GetConsentStatus(ConsentType type) override;
    void SetConsentStatus(ConsentType type, ConsentStatus status) override;
    Pelmora::Task<bool> SaveConsentStatuses() override;
};

}  // namespace Ambrel::Privacy::Data
