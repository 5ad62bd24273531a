/*
 * Fetches the queues of banners and embedded squares from the server and hands them to the
 * matching ad controllers as waterfall entries. Initialize settles the advertising consent first,
 * waiting while it is unknown, then obtains an identifier and sends the queries. Each answer is
 * checked, converted and delivered on its own, so one unit can fail without stopping the other.
 * The asynchronous callbacks hold weak pointers to the source, which must therefore be owned by a
 * shared pointer.
 */
#include "framework/crosspromo/connector/QarroWaterfallSource.h"

#include <exception>

#include "engine/core/EnumNames.h"
#include "framework/consent/IConsentService.h"
#include "framework/core/Log.h"
#include "framework/core/web/WebRequest.h"
#include "framework/crosspromo/WebViewControllers.h"
#include "framework/crosspromo/connector/QarroIdentity.h"
#include "platform/Apps.h"

namespace Ambrel::CrossPromo::Qarro {

namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;
using Serialization::Json::Json;

// Above this width the web view gets the large creative.
constexpr float bigBannerWidth = 700;
// Entries of both units are filed under this one placement name.
constexpr const char* defaultPlacement = "default";

}  // namespace

void QarroWaterfallSource::Initialize(AdControllerLookup lookup) {
    getAdController = std::move(lookup);
    configNode = ReadQarroConfig();
    appId = Pelmora::Platform::Apps::ApplicationIdentifier();
    // With no consent service there is no decision to wait for, so the identifier is requested at
    // once.
    if (ConsentService()) {
        ActOnAdvertisingConsent();
    } else {
        Log::Warning(
            "[qarro] Consent Service implementation is not available in project. App might be liable for using IDFA "
            "w/o consent.");
        ObtainIdentifierThenQuery();
    }
}

void QarroWaterfallSource::Deinitialize() {
    consentSubscription.Cancel();
    getAdController = nullptr;
    // An empty node also marks the source as stopped for an identifier that arrives late.
    configNode.reset();
}

// Runs once at the start and, while the status is unknown, again after each change of it. It leads
// to the queries as soon as there is a decision, whichever way it went.
void QarroWaterfallSource::ActOnAdvertisingConsent() {
    const auto consent = ConsentService();
    if (!consent) return;
    switch (consent->GetConsentStatus(ConsentType::AdvertisingIdentifier)) {
        case ConsentStatus::Unknown:
            consentSubscription =
                consent->ConsentStatusChanged.Subscribe([weak = weak_from_this()](ConsentType type, ConsentStatus) {
                    const auto self = weak.lock();
                    if (!self || type != ConsentType::AdvertisingIdentifier) return;
                    // Cancelled before the new look at the status: if that is still unknown, the
                    // call below subscribes afresh, and otherwise later changes start no second
                    // round of queries.
                    self->consentSubscription.Cancel();
                    self->ActOnAdvertisingConsent();
                });
            return;
        case ConsentStatus::Granted: return ObtainIdentifierThenQuery();
        // A denial does not stop the queries; they go out with the default identifier.
        case ConsentStatus::Denied: idfa = DefaultIdfa; return Query();
    }
}

void QarroWaterfallSource::ObtainIdentifierThenQuery() {
    RequestAdvertisingIdentifier([weak = weak_from_this()](const std::string& identifier) {
        const auto self = weak.lock();
        // Query reads configNode without a check of its own, so the test has to be made here.
        if (!self || !self->configNode) return;  // stopped meanwhile
        self->idfa = identifier;
        self->Query();
    });
}

void QarroWaterfallSource::Query() {
    // The server is asked by app id, so without one neither query is sent.
    if (appId.empty()) {
        Log::Warning("[qarro] App Id is not set in Qarro Config Node. Won't query service for ads.");
        return;
    }
    if (configNode->queryForBanners) SendQuery<BannersPayload>("api/banners", AdUnit::Banner);
    if (configNode->queryForEmbeddedSquare) SendQuery<EmbeddedSquarePayload>("api/videos", AdUnit::EmbeddedSquare);
}

// The path and the unit must belong together, because the unit alone decides later how the answer
// is read.
template <class Payload>
void QarroWaterfallSource::SendQuery(std::string_view path, AdUnit unit) {
    const Payload payload{.idfa = idfa, .idfv = {}, .appId = appId};
    auto request = Web::WebRequest::Create(EndpointUrl(configNode->serviceUrl, path),
                                           Serialization::Json::JsonPayload::CreatePostFromObject(payload));
    // The events may then arrive on a worker thread, so reading the answer and SetWaterfallsData
    // may run there too; the controllers guard their waterfalls with a lock.
    request->DispatchEventsInMainThread = false;
    const std::weak_ptr<QarroWaterfallSource> weak = weak_from_this();
    // The request owns this subscription, so a strong pointer to itself in the capture would keep
    // it alive forever. The member assigned below holds it instead.
    request->Executed.Subscribe([weak, unit, request = std::weak_ptr<Web::WebRequest>(request)] {
        const auto self = weak.lock();
        const auto ended = request.lock();
        if (self && ended) self->OnQueryEnded(unit, *ended);
    });
    (unit == AdUnit::Banner ? bannersRequest : embeddedSquareRequest) = request;
    // Sent only after the subscription and the assignment to the member, so even a quick answer
    // finds its handler and a living request.
    request->Send();
}

void QarroWaterfallSource::OnQueryEnded(AdUnit unit, Web::WebRequest& request) {
    const std::string_view unitName = Pelmora::NameOf(unit);
    // Code 0 means that no HTTP answer came, and it is treated like a missing response.
    if (!request.Response || request.Response->code == 0) {
        Log::ErrorFormat("[qarro] {0} request failed with unknown reason (response is null)", unitName);
        return;
    }
    const Web::WebResponse& response = *request.Response;
    switch (response.code) {
        case 200:
            Log::InfoFormat("[qarro] Successfully retrieved waterfall data for {0}!", unitName);
            // Covers reading and delivery alike, so that a malformed body ends as a log line and
            // no standard exception leaves the request's callback.
            try {
                unit == AdUnit::Banner ? ProcessBanners(response.Text) : ProcessVideos(response.Text);
            } catch (const std::exception& failure) {
                Log::ErrorFormat("[qarro] Exception while reading response body\n{0}", failure.what());
            }
            return;
        case 400:
            Log::ErrorFormat("[qarro] {0} request returned HTTP 400 Bad Request for payload: {1}", unitName,
                             request.Payload ? request.Payload->Payload() : std::string());
            return;
        // A normal outcome for an app without campaigns. Nothing is delivered, so the controller
        // keeps what it had.
        case 204:
            Log::InfoFormat("[qarro] {0} request was successful, but no content is available for this app", unitName);
            return;
        default:
            Log::ErrorFormat("[qarro] Service responded with unsupported code for {0}: ({1})\n{2}", unitName,
                             response.code, response.Text);
    }
}

// Turns a banner answer into entries. An unreadable body, a wrong content type or an empty queue
// ends it before Deliver, which leaves the controller's present waterfalls untouched.
void QarroWaterfallSource::ProcessBanners(const std::string& body) {
    const auto parsed = Json::DeserializeFromString<BannersResponse>(body);
    if (!parsed) {
        Log::Warning("[qarro] Banner response was successful, but the response body is null!");
        return;
    }
    // Only worth a warning; the creatives are used all the same.
    if (parsed->appId != appId) {
        Log::WarningFormat("[qarro] Banner response has a different app id than queried!. Queried: `{0}` Got: `{1}`",
                           appId, parsed->appId);
    }
    if (parsed->contentType != "banner") {
        Log::ErrorFormat(
            "[qarro] Banner response body has an incompatible type. Expected `banner`, got `{0}`. Rejecting response.",
            parsed->contentType);
        return;
    }
    if (parsed->queue.empty()) {
        Log::Warning("[qarro] Response was successful, but the queue is empty!");
        return;
    }
    // The supported width is 320, which is not above 700, so the small creative is chosen.
    const bool big = BannerController::GetSupportedBannerSize().first > bigBannerWidth;
    std::vector<WaterfallEntry> entries;
    for (const auto& element : parsed->queue) {
        const std::string& creative = big ? element.assets.bigBannerUrl : element.assets.smallBannerUrl;
        // The content key is "video" for banners too, as for the embedded squares. The creative's
        // URL doubles as creationId, which the impression event later reports as its assetUrl. The
        // host page is left empty if the source was stopped while the request ran.
        entries.push_back({.internalId = element.appId,
                           .targetPlacement = defaultPlacement,
                           .hostAssetUrl = configNode ? configNode->bannerHtmlContainer : std::string(),
                           .contentAssetsUrl = {{"video", creative}},
                           .clickUrl = element.clickUrl,
                           .displayName = element.displayName,
                           .creationId = creative,
                           .mediaType = element.appType});
    }
    Deliver(AdUnit::Banner, entries);
}

// Follows the same steps as ProcessBanners, but expects the content type "default" and has one
// creative per element with no choice of size.
void QarroWaterfallSource::ProcessVideos(const std::string& body) {
    const auto parsed = Json::DeserializeFromString<EmbeddedSquareResponse>(body);
    if (!parsed) {
        Log::Warning("[qarro] Response was successful, but the response body is null!");
        return;
    }
    if (parsed->appId != appId) {
        Log::WarningFormat("[qarro] Response has a different app id than queried!. Queried: `{0}` Got: `{1}`", appId,
                           parsed->appId);
    }
    if (parsed->contentType != "default") {
        Log::ErrorFormat(
            "[qarro] Response body has an incompatible type. Expected `default`, got `{0}`. Rejecting response.",
            parsed->contentType);
        return;
    }
    // Returning here keeps an empty answer from replacing the waterfalls already set.
    if (parsed->queue.empty()) {
        Log::Warning("[qarro] Response was successful, but the queue is empty!");
        return;
    }
    std::vector<WaterfallEntry> entries;
    for (const auto& element : parsed->queue) {
        // No hostAssetUrl is given, since these entries name only the creative itself and no page
        // around it.
        entries.push_back({.internalId = element.appId,
                           .targetPlacement = defaultPlacement,
                           .contentAssetsUrl = {{"video", element.assetUrl}},
                           .clickUrl = element.clickUrl,
                           .displayName = element.displayName,
                           .creationId = element.assetUrl,
                           .mediaType = element.appType});
    }
    Deliver(AdUnit::EmbeddedSquare, entries);
}

void QarroWaterfallSource::Deliver(AdUnit unit, const std::vector<WaterfallEntry>& entries) {
    // The lookup is empty after Deinitialize and may also know no controller for the unit. In both
    // cases the entries are dropped with an error in the log.
    IAdUnitController* controller = getAdController ? getAdController(unit) : nullptr;
    if (!controller) {
        Log::Error("[qarro] Could not communicate with Ad Controller to set waterfalls data");
        return;
    }
    controller->SetWaterfallsData(entries);
}

}  // namespace Ambrel::CrossPromo::Qarro
