#include "engine/io/StoredSettings.h"
#include "framework/consent/ConsentStatusData.h"

namespace Ambrel::Privacy::Data {

namespace {

constexpr const char* prefKeyPrefix = "consent_status_";

}  // namespace

std::string ConsentStatusDataUtility::GetConsentStatusPrefKey(ConsentType type) {
    return prefKeyPrefix + ConsentTypeName(type);
}

ConsentStatus ConsentStatusDataUtility::ReadStoredStatus(ConsentType type) {
    return static_cast<ConsentStatus>(Pelmora::StoredSettings::GetInt(GetConsentStatusPrefKey(type), 0));
}

void ConsentStatusDataUtility::WriteStoredStatus(ConsentType type, ConsentStatus status) {
    Pelmora::StoredSettings::SetInt(GetConsentStatusPrefKey(type), static_cast<int>(status));
}

Pelmora::Task<> StoredSettingsConsentStatusData::WaitForInitialization() {
    co_return;
}

ConsentStatus StoredSettingsConsentStatusData::GetConsentStatus(ConsentType type) {
    return ConsentStatusDataUtility::ReadStoredStatus(type);
}

void StoredSettingsConsentStatusData::SetConsentStatus(ConsentType type, ConsentStatus status) {
    ConsentStatusDataUtility::WriteStoredStatus(type, status);
}

Pelmora::Task<bool> StoredSettingsConsentStatusData::SaveConsentStatuses() {
    co_return true;
}

}  // namespace Ambrel::Privacy::Data
