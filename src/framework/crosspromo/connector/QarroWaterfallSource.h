#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/connector/QarroMessages.h"

namespace Ambrel::Web {
class WebRequest;
}

namespace Ambrel::CrossPromo::Qarro {

// Asks the cross-promotion server, once a run, for the banner and the video creatives promoted to this app, and hands
// them to the banner and square controllers. The advertising identifier is sent only when its consent is granted (or
// no consent service exists); while that consent is unanswered, nothing is asked. Answers are read on the main
// thread; one that arrives after Deinitialize finds no controllers and touches nothing else.
class QarroWaterfallSource final : public IWaterfallsSource, public std::enable_shared_from_this<QarroWaterfallSource> {
public:
    void Initialize(AdControllerLookup lookup) override;
    void Deinitialize() override;

private:
    void ActOnAdvertisingConsent();
    void ObtainIdentifierThenQuery();
    void Query();
    template <class Payload>
    void SendQuery(std::string_view path, AdUnit unit);
    void OnQueryEnded(AdUnit unit, Web::WebRequest& request);
    void ProcessBanners(const std::string& body);
    void ProcessVideos(const std::string& body);
    void Deliver(AdUnit unit, const std::vector<WaterfallEntry>& entries);

    AdControllerLookup getAdController;
    std::shared_ptr<QarroConfigNode> configNode;
    std::string idfa = DefaultIdfa;
    std::string appId;
    Pelmora::Subscription consentSubscription;
    std::shared_ptr<Web::WebRequest> bannersRequest;
    std::shared_ptr<Web::WebRequest> embeddedSquareRequest;
};

}  // namespace Ambrel::CrossPromo::Qarro
