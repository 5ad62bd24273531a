#pragma once

#include "framework/consent/IConsentView.h"

namespace Ambrel::Privacy {

// Shows nothing: the device's ad-tracking setting is the answer, so the statuses come back as they were given.
class AdvertisingIdentifierConsentView : public IConsentView {
public:
    ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }
    Pelmora::Task<ConsentViewResult> Show(ConsentTypeStatuses statuses) override {
        co_return ConsentViewResult::Success(std::move(statuses));
    }
};

}  // namespace Ambrel::Privacy
