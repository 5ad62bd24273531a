#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/consent/ConsentType.h"
#include "framework/core/CoreService.h"

namespace Ambrel::Privacy {

// What the user agreed to, and asking for what is missing. Reached through Core::GetService. Main thread only.
class IConsentService : public virtual ICoreService {
public:
    // Raised once for each single type whose stored status an answer changed, and when the device's ad-tracking
    // setting changes the advertising-identifier consent.
    Pelmora::Event<ConsentType, ConsentStatus> ConsentStatusChanged;

    // For a single type only; any other value is logged and reads as Unknown.
    virtual ConsentStatus GetConsentStatus(ConsentType type) = 0;
    // Stores the status of every single type in the mask, quietly: no log and no event.
    virtual void SetConsentStatus(ConsentType mask, ConsentStatus status) = 0;
    // Shows the configured views for the types in the mask, in priority order, and stores the answers once every
    // view has answered. Configuration faults and view errors end in a failed result; nothing is thrown.
    virtual Pelmora::Task<ConsentViewResult> AskForConsentAsync(ConsentType mask) = 0;
    // Shows the view that reviews every consent.
    virtual Pelmora::Task<ConsentViewResult> OpenConsentManagementAsync() = 0;
};

}  // namespace Ambrel::Privacy
