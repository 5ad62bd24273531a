/*
 * Turns a click on an ad into an opened address and reports through done whether that worked. The
 * redirecting target asks the tracking server first and opens the address it names, rewritten by
 * StoreAppUrl for store pages; the default target opens the tracking link directly. WebAddressHost
 * decides both what counts as a web link and what counts as the store.
 */
#include "framework/crosspromo/ClickTargets.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/net/Http.h"
#include "platform/Apps.h"

namespace Ambrel::CrossPromo {

namespace {

// How long the tracking server may take before the user is led on without it.
constexpr std::chrono::milliseconds trackingTimeout{10000};
// The HTTP status whose Location header is read for the next address.
constexpr int found = 302;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

std::string WebAddressHost(std::string_view url) {
    const auto separator = url.find("://");
    if (separator == std::string_view::npos) return {};
    const std::string scheme = Lower(url.substr(0, separator));
    if (scheme != "http" && scheme != "https") return {};
    std::string_view authority = url.substr(separator + 3);
    // The authority is cut off first, so an @ or a colon in the path or query cannot be mistaken
    // for part of the host. User data and port go next: u@Shop:443 gives shop.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return Lower(authority.substr(0, authority.find(':')));
}

std::string RedirectAndOpenStoreClickTarget::StoreAppUrl(const std::string& target) {
    if (WebAddressHost(target) != storeHost) return target;
    const auto query = target.find('?');
    // The query is carried over from its question mark on, so ?id=a&x=1 ends up behind the store
    // app's address unchanged; the path is dropped.
    return "market://details" + (query == std::string::npos ? std::string() : target.substr(query));
}

void RedirectAndOpenStoreClickTarget::ExecuteClick(AdUnit, const DisplayedAdInfo& info, TargetDone done) {
    const std::string trackingUrl = info.clickTrackingUrl;
    if (WebAddressHost(trackingUrl).empty()) {
        done(false);
        return;
    }
    // Redirects are not followed, so that the 302 itself arrives and its Location can be rewritten
    // before anything opens. The callback holds its own copies of the link and done, as it may run
    // after this call has returned.
    Pelmora::HttpRequest request{.url = trackingUrl, .timeout = trackingTimeout, .followRedirects = false};
    Pelmora::Http::Start(std::move(request), {.finished = [trackingUrl, done](const Pelmora::HttpResponse& answer) {
                             if (!answer.Answered()) {
                                 done(Pelmora::Platform::Apps::OpenUrl(trackingUrl));
                                 return;
                             }
                             std::string target = trackingUrl;
                             // An answer with another status, or a 302 without Location, leaves
                             // the tracking link as the target.
                             if (answer.status == found) target = answer.Header("Location").value_or(trackingUrl);
                             // A location that may not be opened falls through to the next target.
                             done(Pelmora::Platform::Apps::OpenUrl(StoreAppUrl(target)));
                         }});
}

void DefaultClickTarget::ExecuteClick(AdUnit, const DisplayedAdInfo& info, TargetDone done) {
    if (info.clickTrackingUrl.empty()) {
        done(false);
        return;
    }
    // An address that may not be opened is no click handled.
    done(Pelmora::Platform::Apps::OpenUrl(info.clickTrackingUrl));
}

}  // namespace Ambrel::CrossPromo
