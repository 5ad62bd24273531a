/*
 * Turns the platform's answer about ad tracking into a stored consent status and an event. A
 * request starts at construction, or on a read while no status is stored, and its completion
 * source releases those waiting for initialization. The stored key is the only record of the
 * status.
 */
#include "framework/consent/DeviceAdvertisingIdentifierStatusData.h"

#include "engine/core/Ref.h"
#include "engine/io/StoredSettings.h"
#include "framework/core/Log.h"
#include "platform/AdvertisingIdentifier.h"

namespace Ambrel::Privacy::Data {

namespace {

constexpr ConsentType ownType = ConsentType::AdvertisingIdentifier;

}  // namespace

DeviceAdvertisingIdentifierStatusData::DeviceAdvertisingIdentifierStatusData() {
    RequestAdvertisingIdentifier();
}

void DeviceAdvertisingIdentifierStatusData::RequestAdvertisingIdentifier() {
    // At most one request is pending at a time; calls made meanwhile rely on its answer.
    if (askingForAdvertisingIdentifier && !askingForAdvertisingIdentifier->IsCompleted()) return;
    const CompletionSource<bool> request;
    askingForAdvertisingIdentifier = request;
    receivedCallback = false;
    const Pelmora::Ref<const Pelmora::Tracked> self(this);
    const bool accepted = Pelmora::Platform::AdvertisingIdentifier::RequestAsync(
        [this, self, request](const std::string&, bool trackingEnabled, const std::string&) {
            // The answer may arrive after this object is gone, so the tracked reference is tested
            // before the object is used.
            if (self) Pelmora::Routines::Start(this, ReceiveAnswer(trackingEnabled, request));
        });
    if (accepted) return;
    // A refused request counts as Denied. It is stored and announced within this call, without the
    // delay an answer gets.
    if (ConsentStatusDataUtility::ReadStoredStatus(ownType) != ConsentStatus::Denied) {
        ConsentStatusDataUtility::WriteStoredStatus(ownType, ConsentStatus::Denied);
        ConsentStatusChanged.Raise(ConsentStatus::Denied);
    }
    askingForAdvertisingIdentifier->TrySetResult(false);
}

Pelmora::Routine DeviceAdvertisingIdentifierStatusData::ReceiveAnswer(bool trackingEnabled,
                                                                      CompletionSource<bool> request) {
    // An answer to a request that a newer one replaced, or a second answer, changes nothing.
    if (receivedCallback || request.IsCompleted()) co_return;
    // Set before the delay below, during which the request is still incomplete, so that a second
    // answer is turned away.
    receivedCallback = true;
    const ConsentStatus status = trackingEnabled ? ConsentStatus::Granted : ConsentStatus::Denied;
    // An absent key reads as Unknown, which differs from both possible answers, so the first
    // answer is always stored and announced.
    if (ConsentStatusDataUtility::ReadStoredStatus(ownType) != status) {
        ConsentStatusDataUtility::WriteStoredStatus(ownType, status);
        co_await Pelmora::Wait::RealSeconds(announcementDelaySeconds);
        ConsentStatusChanged.Raise(status);
    }
    // Completed last, so those waiting resume after the change has been announced.
    request.TrySetResult(true);
}

Pelmora::Task<> DeviceAdvertisingIdentifierStatusData::WaitForInitialization() {
    if (!askingForAdvertisingIdentifier) co_return;
    auto answered = askingForAdvertisingIdentifier->Wait();
    co_await answered;
}

ConsentStatus DeviceAdvertisingIdentifierStatusData::GetConsentStatus() {
    // The presence of the key decides, not its value: once an answer is stored, reads no longer
    // start requests.
    if (Pelmora::StoredSettings::Has(ConsentStatusDataUtility::GetConsentStatusPrefKey(ownType))) {
        return ConsentStatusDataUtility::ReadStoredStatus(ownType);
    }
    RequestAdvertisingIdentifier();
    return ConsentStatus::Unknown;
}

void DeviceAdvertisingIdentifierStatusData::SetConsentStatus(ConsentStatus) {
    Log::Warning("You can't set advertising identifier consent status. This action will have no effect!");
}

}  // namespace Ambrel::Privacy::Data
