#pragma once

#include <optional>
#include <string>

#include "framework/consent/CompletionSource.h"
#include "framework/consent/ConsentStatusData.h"

namespace Ambrel::Privacy::Data {

// The advertising-identifier consent as the device's ad-tracking setting gives it: Granted while tracking is on,
// Denied while it is off or on a device without an identifier. The answer is kept in the stored settings under the
// type's key, whatever store holds the other consents. Made by the status controller; main thread only.
class DeviceAdvertisingIdentifierStatusData : public IAdvertisingIdentifierStatusData, public Pelmora::Tracked {
public:
    // Asks the device at once.
    DeviceAdvertisingIdentifierStatusData();

    // Ends when the current request has been answered or refused.
    Pelmora::Task<> WaitForInitialization() override;
    // The stored answer; before the first, Unknown, and a new request unless one is pending.
    ConsentStatus GetConsentStatus() override;
    // Has no effect: the device's setting decides.
    void SetConsentStatus(ConsentStatus status) override;

private:
    // How long an answer waits before it is announced, so that its listeners hear it after the request returns.
    static constexpr float announcementDelaySeconds = 0.001f;

    void RequestAdvertisingIdentifier();
    Pelmora::Routine ReceiveAnswer(bool trackingEnabled, CompletionSource<bool> request);

    std::optional<CompletionSource<bool>> askingForAdvertisingIdentifier;
    bool receivedCallback = false;
};

}  // namespace Ambrel::Privacy::Data
