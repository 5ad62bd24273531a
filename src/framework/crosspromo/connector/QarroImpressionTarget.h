#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/connector/QarroMessages.h"

namespace Ambrel::CrossPromo::Qarro {

// Reports every shown creative to the cross-promotion server, unless analytics consent was denied. The advertising
// identifier goes with it only when its consent is granted (or no consent service exists). The upload is not awaited
// and never retried.
class QarroImpressionTarget final : public IImpressionTarget,
                                    public std::enable_shared_from_this<QarroImpressionTarget> {
public:
    static constexpr std::int32_t priority = 100;

    std::int32_t Priority() const override { return priority; }
    void Initialize() override;
    void Deinitialize() override;
    void ExecuteImpression(AdUnit unit, const DisplayedAdInfo& info, TargetDone done) override;

private:
    void RequestIdentifier();
    void Upload(const EventPayload& payload) const;

    std::string idfa = DefaultIdfa;
    std::string appId;
    std::string serviceUrl;
    Pelmora::Subscription consentSubscription;
};

}  // namespace Ambrel::CrossPromo::Qarro
