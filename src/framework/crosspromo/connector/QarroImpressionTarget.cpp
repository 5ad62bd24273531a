/*
 * Sends a "display" event to the server for each impression that analytics consent does not
 * forbid. Initialize must run first, as it reads the server address and app id and starts the
 * request for the advertising identifier. Consent is looked up again at each impression, so a
 * change takes effect with the next one. The asynchronous identifier and consent callbacks hold
 * weak pointers and do nothing once the target is gone.
 */
#include "framework/crosspromo/connector/QarroImpressionTarget.h"

#include "framework/consent/IConsentService.h"
#include "framework/core/Log.h"
#include "framework/core/web/WebRequest.h"
#include "framework/crosspromo/connector/QarroIdentity.h"
#include "platform/Apps.h"

namespace Ambrel::CrossPromo::Qarro {

namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

}  // namespace

void QarroImpressionTarget::Initialize() {
    serviceUrl = ReadQarroConfig()->serviceUrl;
    appId = Pelmora::Platform::Apps::ApplicationIdentifier();
    const auto consent = ConsentService();
    if (!consent) {
        Log::Warning(
            "[qarro] Consent Service implementation is not available in project. App might be liable for using IDFA "
            "w/o consent.");
        RequestIdentifier();
        return;
    }
    if (consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) == ConsentStatus::Granted) RequestIdentifier();
    // Subscribed even when consent is already granted, so a grant given later, or given anew,
    // fetches the identifier again.
    consentSubscription =
        consent->ConsentStatusChanged.Subscribe([weak = weak_from_this()](ConsentType type, ConsentStatus status) {
            const auto self = weak.lock();
            if (self && type == ConsentType::AdvertisingIdentifier && status == ConsentStatus::Granted) {
                self->RequestIdentifier();
            }
        });
}

void QarroImpressionTarget::Deinitialize() {
    consentSubscription.Cancel();
}

void QarroImpressionTarget::RequestIdentifier() {
    RequestAdvertisingIdentifier([weak = weak_from_this()](const std::string& identifier) {
        // Until this runs, idfa keeps the default, and impressions go out with that.
        if (const auto self = weak.lock()) self->idfa = identifier;
    });
}

void QarroImpressionTarget::ExecuteImpression(AdUnit unit, const DisplayedAdInfo& info, TargetDone done) {
    const auto consent = ConsentService();
    // Only an explicit denial stops the event; an unknown status lets it pass.
    if (consent && consent->GetConsentStatus(ConsentType::Analytics) == ConsentStatus::Denied) {
        done(false);
        return;
    }
    // Checked apart from idfa, which keeps a value fetched earlier even after the consent is
    // withdrawn. Here an unknown status counts as no.
    const bool mayIdentify =
        !consent || consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) == ConsentStatus::Granted;
    EventPayload payload;
    payload.idfa = mayIdentify ? idfa : DefaultIdfa;
    payload.appId = appId;
    payload.eventType = "display";
    // Units other than banners share the name "default".
    payload.adUnitType = unit == AdUnit::Banner ? "banner" : "default";
    payload.promotedAppName = info.promotedAppName;
    payload.promotedAppId = info.promotedAppId;
    payload.promotedAppType = info.promotedMediaType;
    payload.clickTrackingUrl = info.clickTrackingUrl;
    // For creatives from QarroWaterfallSource the creation id is the creative's own URL.
    payload.assetUrl = info.creationId;
    Upload(payload);
    // Means that the upload was started, not that the server accepted it.
    done(true);
}

void QarroImpressionTarget::Upload(const EventPayload& payload) const {
    auto request = Web::WebRequest::Create(EndpointUrl(serviceUrl, "api/event"),
                                           Serialization::Json::JsonPayload::CreatePostFromObject(payload));
    request->Send([](Web::WebRequest& ended) {
        if (ended.Response && ended.Response->success) return;
        // A code other than 0 is an answer from the server, so 500 is logged as an error. Code 0
        // or no response means the exchange itself failed, which is only a warning.
        if (ended.Response && ended.Response->code != 0) {
            Log::ErrorFormat("[qarro] Impression event failed server-side.\nHttp code:{0}\nMessage:\n{1}",
                             ended.Response->code, ended.Response->Text);
        } else {
            Log::WarningFormat("[qarro] Failed to send impression event.\nException:{0}\nMessage:\n{1}", "HttpRequest",
                               ended.Response ? ended.Response->message : std::string());
        }
    });
}

}  // namespace Ambrel::CrossPromo::Qarro
