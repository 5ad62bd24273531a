/*
 * Defines the JSON shapes exchanged with the cross-promotion server, together with the
 * configuration node that says where it is and what to ask for. Each shape lists its keys in a
 * Describe template, and the serializer walks that list to write requests or read answers. Derived
 * shapes call their base's Describe first, which puts the shared keys ahead of their own.
 * QarroWaterfallSource uses the queue shapes and QarroImpressionTarget the event.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Json.h"

// What the cross-promotion server is sent and answers, as JSON objects with their keys in this order.
namespace Ambrel::CrossPromo::Qarro {

// The "CrossPromo.Qarro" node.
struct QarroConfigNode : Config::ConfigNode {
    static constexpr const char* Key = "CrossPromo.Qarro";

    std::string serviceUrl = "http://127.0.0.1:8790";  // only its scheme, host and port are used
    // Unlike serviceUrl it is used whole, path included, as the host page of each banner entry.
    std::string bannerHtmlContainer = "http://127.0.0.1:8790/test/banner.html";
    // False skips the banner request; the flag below does the same for embedded squares.
    bool queryForBanners = true;
    bool queryForEmbeddedSquare = true;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("serviceUrl", serviceUrl);
        fields("bannerHtmlContainer", bannerHtmlContainer);
        fields("queryForBanners", queryForBanners);
        fields("queryForEmbeddedSquare", queryForEmbeddedSquare);
    }
};

// What is sent when a real advertising identifier may not be.
inline constexpr const char* DefaultIdfa = "00000000-0000-0000-0000-000000000000";

// A member that the server expects to be there without a value: written as null.
struct NoValue {};

// The body of both queue requests.
struct PayloadBase {
    std::string idfa;
    // Keeps the key in the body as null, since the server expects it there.
    NoValue idfv;
    std::string appId;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("idfa", idfa);
        fields("idfv", idfv);
        fields("appId", appId);
    }
};

using BannersPayload = PayloadBase;
using EmbeddedSquarePayload = PayloadBase;

// The body of one impression event. It has the identity keys of a queue request, followed by what
// was shown.
struct EventPayload : PayloadBase {
    std::string eventType;
    // "banner" for banners and "default" for the other units, the same words that the queue
    // answers use as contentType.
    std::string adUnitType;
    std::string promotedAppName;
    std::string promotedAppId;
    std::string promotedAppType;
    std::string clickTrackingUrl;
    // Filled from the displayed ad's creationId.
    std::string assetUrl;

    template <class Fields>
    void Describe(Fields& fields) {
        PayloadBase::Describe(fields);
        fields("eventType", eventType);
        fields("adUnitType", adUnitType);
        fields("promotedAppName", promotedAppName);
        fields("promotedAppId", promotedAppId);
        fields("promotedAppType", promotedAppType);
        fields("clickTrackingUrl", clickTrackingUrl);
        fields("assetUrl", assetUrl);
    }
};

// Two sizes of one creative; the source picks one by the width of banner that the web view
// supports.
struct BannerAssetsCollection {
    std::string smallBannerUrl;
    std::string bigBannerUrl;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("smallBannerUrl", smallBannerUrl);
        fields("bigBannerUrl", bigBannerUrl);
    }
};

// What both queue answers share per creative.
struct ResponseQueueElementBase {
    // The promoted app, which becomes the entry's internalId. It is not the asking app, which
    // QueueResponse names under the same key.
    std::string appId;
    std::string displayName;
    std::string appType;
    std::string clickUrl;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("appId", appId);
        fields("displayName", displayName);
        fields("appType", appType);
        fields("clickUrl", clickUrl);
    }
};

struct BannersResponseQueueElement : ResponseQueueElementBase {
    BannerAssetsCollection assets;

    template <class Fields>
    void Describe(Fields& fields) {
        ResponseQueueElementBase::Describe(fields);
        fields("assets", assets);
    }
};

struct EmbeddedSquareResponseQueueElement : ResponseQueueElementBase {
    // Serves both as the content to download and as the creationId that comes back in the
    // impression event.
    std::string assetUrl;

    template <class Fields>
    void Describe(Fields& fields) {
        ResponseQueueElementBase::Describe(fields);
        fields("assetUrl", assetUrl);
    }
};

template <class Element>
struct QueueResponse {
    // The app that the answer is meant for. A mismatch with the asking app is logged, but the
    // answer is still used.
    std::string appId;
    std::string campaignId;
    // Must be "banner" or "default", according to the request; otherwise the whole answer is
    // rejected.
    std::string contentType;
    // Its order is kept when the elements become waterfall entries.
    std::vector<Element> queue;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("appId", appId);
        fields("campaignId", campaignId);
        fields("contentType", contentType);
        fields("queue", queue);
    }
};

using BannersResponse = QueueResponse<BannersResponseQueueElement>;
using EmbeddedSquareResponse = QueueResponse<EmbeddedSquareResponseQueueElement>;

// `serviceUrl` with its path replaced by `path`, such as "api/banners".
std::string EndpointUrl(const std::string& serviceUrl, std::string_view path);

}  // namespace Ambrel::CrossPromo::Qarro

namespace Ambrel::Serialization::Json {

// Lets NoValue stand in a Describe list like a member with a real value.
template <>
struct JsonValue<CrossPromo::Qarro::NoValue> {
    static void Write(JsonWriter& writer, const CrossPromo::Qarro::NoValue&, const FieldOptions&) {
        // Raw, because a quoted "null" would be a string to the server.
        writer.Raw("null");
    }
    // Reading accepts whatever stands there and stores nothing, so such a key can't make a read
    // fail.
    static bool ReadProperty(const Property&, CrossPromo::Qarro::NoValue&, std::string_view) { return true; }
    static bool ReadTree(const PropertyTree&, CrossPromo::Qarro::NoValue&, ReadMode) { return true; }
};

}  // namespace Ambrel::Serialization::Json
