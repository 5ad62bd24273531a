#pragma once

#include "engine/core/Routine.h"
#include "framework/consent/ConsentType.h"

namespace Ambrel::Privacy {

// A way of asking the user for consent. The consent service makes a new one, by its type name, for every ask.
class IConsentView {
public:
    virtual ~IConsentView() = default;

    // The mask of consent types this view can ask for.
    virtual ConsentType SupportedConsentTypes() const = 0;
    // Asks for the given single types, each with its current status. The view stays alive until the task ends.
    virtual Pelmora::Task<ConsentViewResult> Show(ConsentTypeStatuses statuses) = 0;
};

}  // namespace Ambrel::Privacy
