/*
 * Shows cross-promotion creatives by passing a host page and a JSON text of contents to the
 * platform's web view classes. An ad draws a random identifier when it is built and sends it with
 * the show call, and the controllers use it to lead native messages back to OnShown,
 * OnFailedToShow or Click. Clicks and impressions go to the service through a weak pointer, so an
 * ad that outlives the service still raises its own events but reports nothing.
 */
#include "framework/crosspromo/WebViewAds.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Json.h"
#include "framework/core/Log.h"
#include "framework/crosspromo/CrossPromoService.h"
#include "platform/NativeBridge.h"

namespace Ambrel::CrossPromo {

namespace {

constexpr const char* disposedAd =
    "This ad is disposed and should no longer be used. Request new ad through the service.";

// A random version-4 identifier in its 36-character form.
std::string NewGuid() {
    auto& random = Pelmora::CosmeticRandom();
    // Clears the four bits below the low 12 and sets them to 4, the version: a third group of 9abc
    // becomes 4abc.
    const std::uint64_t high = (random.Next() & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
    // Forces the top two bits to binary 10, the variant, so the fourth group starts with 8, 9, a
    // or b.
    const std::uint64_t low = (random.Next() & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    return Pelmora::Format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff,
                           low >> 48, low & 0xffffffffffffULL);
}

struct Contents {
    std::string path;
    template <class Fields>
    void Describe(Fields& fields) {
        fields("$asset_path_0$", path);
    }
};

}  // namespace

WebViewAd::WebViewAd(AdUnit unit, std::weak_ptr<CrossPromoService> service, const std::string& placement,
                     const WaterfallElement& element)
    : unit(unit),
      service(std::move(service)),
      identifier(NewGuid()),
      localHostAssetUrl(element.localHostAssetUrl),
      localContentAssetUrl(element.localContentAssetUrl),
      currentlyDisplayedAdInfo(MakeDisplayedAdInfo(placement, element)) {}

std::string WebViewAd::ContentsText() const {
    return Serialization::Json::Json::SerializeToString(Contents{localContentAssetUrl});
}

void WebViewAd::Show() {
    if (isDestroyed) {
        Exceptions::Throw(std::logic_error(disposedAd));
        return;
    }
    const std::string contents = ContentsText();
    Log::Info(std::string(ShowLogPrefix()) + identifier + ".\nHost asset " + localHostAssetUrl +
              "\nContents:" + contents);
    // A native error is logged and not passed on to the caller.
    try {
        Pelmora::Platform::NativeClasses::CallStatic(NativeClass(), ShowMethod(),
                                                     {identifier, localHostAssetUrl, contents});
    } catch (const Pelmora::Platform::NativeError& error) {
        Log::Error(error.what());
    }
}

void WebViewAd::Click() {
    if (const auto owner = service.lock()) owner->ExecuteClick(unit, currentlyDisplayedAdInfo);
    Clicked.Raise();
}

void WebViewAd::Impress() {
    if (impressionTracked) return;
    // Set before the report, so repeated shown messages count once. It is set even when the
    // service is gone, and that impression is then not reported later.
    impressionTracked = true;
    if (const auto owner = service.lock()) owner->ExecuteImpression(unit, currentlyDisplayedAdInfo);
}

void WebViewAd::OnShown() {
    // Reported first, so the impression has been handed over when the Shown subscribers run.
    Impress();
    Shown.Raise();
}

void WebViewAd::OnFailedToShow() {
    ShowFailed.Raise();
}

namespace {

void CallBanner(std::string_view method) {
    try {
        Pelmora::Platform::NativeClasses::CallStatic(Banner::nativeClass, method);
    } catch (const Pelmora::Platform::NativeError& error) {
        Log::Error(error.what());
    }
}

}  // namespace

// Leaves isDestroyed alone, so a hidden banner may be shown again.
void Banner::Hide() {
    Log::Info("[CP] Hide banner");
    CallBanner("HideBanner");
    Hidden.Raise();
}

// From here Show refuses this banner. Its controller keeps the object until the native side
// reports the unload.
void Banner::Destroy() {
    isDestroyed = true;
    CallBanner("UnloadBanner");
}

// Makes no native call, because the controller runs it after the web view has reported the ad
// hidden. Subscribers to Hidden still see the ad as not destroyed; afterwards it can't be shown
// again.
void Interstitial::Hide() {
    Hidden.Raise();
    isDestroyed = true;
}

}  // namespace Ambrel::CrossPromo
