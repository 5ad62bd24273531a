/*
 * Runs Huawei ads through a Java object: requests go out through Call and CallForBool, and results
 * come back as named messages to a proxy component, which hands them to OnCallback. OnCallback
 * raises the provider events and schedules the next load, so loading keeps itself going after
 * Initialize. Interstitials and videos each have their own load delay, which grows with failures
 * and resets on success. The delayed loads run as routines on the proxy and use this service, so
 * they must end before it does. On a device without the Java class, javaObject and proxy stay
 * empty, requests do nothing and queries give false.
 */
#include "sdk/ads/HuaweiAdsService.h"

#include <map>

#include "engine/core/Console.h"
#include "engine/text/Culture.h"
#include "framework/core/NativeProxyUtility.h"
#include "sdk/Vantor.h"

namespace Fennick::HyperCasual {

using namespace Pelmora;

namespace {

constexpr const char* className = "HuaweiAdsService";
constexpr float delayGrowth = 2;  // each failed load in a row doubles the wait before the next

}  // namespace

void HuaweiAdsComponent::OnNativeMessage(std::string_view method, const std::string&) {
    // Either side can go first: both the component's OnDestroy and the service's destructor clear
    // Service, and later messages are dropped.
    if (Service) Service->OnCallback(method);
}

void HuaweiAdsComponent::OnDestroy() {
    Service = nullptr;
}

HuaweiAdsService::~HuaweiAdsService() {
    if (!proxy) return;
    // Waiting routines hold a pointer to this service and would call into it after its end.
    Routines::StopAll(proxy.Get());
    // The proxy is found by name and reused, so a newer service may already have taken it over;
    // its link must stay.
    if (proxy->Service == this) proxy->Service = nullptr;
}

void HuaweiAdsService::Log(std::string_view operation) const {
    Console::Info(std::string(className) + "::" + std::string(operation));
}

void HuaweiAdsService::Call(const char* method, Platform::NativeArguments arguments) {
    if (javaObject) javaObject->Call(method, arguments);
}

bool HuaweiAdsService::CallForBool(const char* method) {
    if (!javaObject) return false;
    const Platform::NativeValue answer = javaObject->Call(method, {});
    // An answer that is not a bool counts as false.
    const bool* value = std::get_if<bool>(&answer);
    return value && *value;
}

// The id list is ignored; this provider reads its own three ids from the property list below.
void HuaweiAdsService::Initialize(const std::vector<std::string>&, bool autoInterstitialCaching) {
    Log("Initialize");
    shouldAutoloadInterstitials = autoInterstitialCaching;
    if (!Platform::NativeClasses::Find(nativeClassName)) {
        Console::Warning("HuaweiAdsService :: this device has no Huawei ads; no ads will be shown");
        // Returning here leaves javaObject empty. ShowVideo still raises VideoFailEvent in that
        // state, so a caller waiting for a video gets an outcome.
        return;
    }
    javaObject = std::get<std::shared_ptr<Platform::NativeObject>>(
        Platform::NativeClasses::CallStatic(nativeClassName, "getInstance"));
    // The Java class names the object that receives its messages, so the proxy has to be created
    // under exactly this name.
    callbackObjectName =
        std::get<std::string>(Platform::NativeClasses::GetStatic(nativeClassName, "CALLBACK_OBJECT_NAME"));
    HuaweiAdsComponent& component =
        Ambrel::Native::NativeProxyUtility::GetOrAddNativeProxy<HuaweiAdsComponent>(callbackObjectName);
    // Linked before "initialize" is called, so that a message sent during that call already
    // reaches this service.
    component.Service = this;
    proxy = component;

    interstitialId = Vantor::GetLocalParameter("HUAWEI_ADS_INTERSTITIAL_ID");
    videoId = Vantor::GetLocalParameter("HUAWEI_ADS_VIDEO_ID");
    bannerId = Vantor::GetLocalParameter("HUAWEI_ADS_BANNER_ID");
    Call("initialize", {interstitialId, videoId, bannerId});
    // Any letter case of "true" turns test mode on; a missing parameter leaves it off.
    Call("setTestMode", {Culture::ToLowerInvariant(Vantor::GetLocalParameter("HUAWEI_ADS_TEST_MODE")) == "true"});
    // Consent is passed on before the first loads are scheduled.
    Call("setConsent", {hasConsent});
    // Videos are loaded ahead in either mode; only interstitials can be left to explicit
    // StartCachingInterstitial calls.
    if (shouldAutoloadInterstitials) StartLoadingNextInterstitial();
    StartLoadingNextVideo();
}

// Takes the follow-up as a member pointer, so one routine serves both kinds of load.
Routine HuaweiAdsService::AfterRealSeconds(float seconds, void (HuaweiAdsService::*then)()) {
    co_await Wait::RealSeconds(seconds);
    (this->*then)();
}

void HuaweiAdsService::StartLoadingNextInterstitial() {
    Log("StartLoadingNextInterstitial");
    // Nothing is scheduled while an ad is already loaded. The placement is empty because the
    // readiness check does not use it.
    if (!proxy || IsInterstitialReady({})) return;
    // Even the first load waits for the starting delay.
    Routines::Start(proxy.Get(), AfterRealSeconds(interstitialLoadDelay, &HuaweiAdsService::StartCachingInterstitial));
}

void HuaweiAdsService::StartLoadingNextVideo() {
    Log("StartLoadingNextVideo");
    if (!proxy || IsVideoAvailable({})) return;
    Routines::Start(proxy.Get(), AfterRealSeconds(videoLoadDelay, &HuaweiAdsService::LoadVideo));
}

// Serves both as the delayed step of automatic loading and as the facade's direct request, which
// skips the delay.
void HuaweiAdsService::StartCachingInterstitial() {
    Log("StartCachingInterstitial");
    Call("loadInterstitial");
}

void HuaweiAdsService::LoadVideo() {
    Log("LoadVideo");
    Call("loadRewardedVideo");
}

bool HuaweiAdsService::IsInterstitialReady(const std::string&) {
    Log("IsInterstitialReady");
    return CallForBool("isInterstitialLoaded");
}

bool HuaweiAdsService::IsVideoAvailable(const std::string&) {
    Log("IsVideoAvailable");
    return CallForBool("isRewardedVideoLoaded");
}

bool HuaweiAdsService::IsVideoShowed() {
    Log("IsVideoShowed");
    return CallForBool("isRewardedVideoShown");
}

bool HuaweiAdsService::IsBannerLoaded() {
    Log("IsBannerLoaded");
    return CallForBool("isBannerLoaded");
}

void HuaweiAdsService::ShowAdWithLocation(const std::string& placement) {
    Log("ShowAdWithLocation");
    // With nothing loaded, this only requests a load, unless one is under way, and raises no event
    // itself. InterstitialMechanism calls it only after the readiness check has succeeded.
    if (IsInterstitialReady(placement)) {
        Call("showInterstitial");
    } else if (!CallForBool("isInterstitialLoading")) {
        Call("loadInterstitial");
    }
}

void HuaweiAdsService::ShowVideo(const std::string& placement) {
    Log("ShowVideo");
    if (IsVideoAvailable(placement)) {
        Call("showRewardedVideo");
    } else {
        // A missing video takes the same path as a failure reported by Java, so listeners get
        // VideoFailEvent, here before ShowVideo returns.
        OnCallback("OnVideoFailed");
    }
}

void HuaweiAdsService::ShowBanner() {
    Log("ShowBanner");
    // A banner that is not loaded yet still gets shown: "loadBanner" leads to
    // OnBannerLoadSucceeded, whose handler calls ShowBanner again, and this time the banner is
    // found loaded.
    Call(IsBannerLoaded() ? "showBanner" : "loadBanner");
}

void HuaweiAdsService::HideBanner() {
    Log("HideBanner");
    Call("hideBanner");
}

void HuaweiAdsService::OnCallback(std::string_view name) {
    using Handler = void (*)(HuaweiAdsService&);
    // Built once and shared: the handlers capture nothing and get the service as an argument. The
    // keys must match the message names letter for letter.
    static const std::map<std::string_view, Handler> handlers = {
        {"OnInterstitialLoadSucceeded",
         [](HuaweiAdsService& s) {
             s.InterstitialCachedSuccessfulEvent.Raise();
             s.interstitialLoadDelay = STARTING_INTERSTITIAL_LOAD_DELAY;
         }},
        {"OnInterstitialLoadFailed",
         [](HuaweiAdsService& s) {
             s.InterstitialCachedFailEvent.Raise();
             // Doubled before the next load is scheduled, so that load already waits longer: from
             // a starting delay d, failures in a row give waits of 2d, 4d and 8d. The delay grows
             // in manual mode too, where no reload follows.
             s.interstitialLoadDelay *= delayGrowth;
             if (s.shouldAutoloadInterstitials) s.StartLoadingNextInterstitial();
         }},
        {"OnInterstitialOpened", [](HuaweiAdsService& s) { s.InterstitialDisplayEvent.Raise(s.interstitialId); }},
        {"OnInterstitialClicked", [](HuaweiAdsService& s) { s.InterstitialClickedEvent.Raise(); }},
        {"OnInterstitialClosed",
         [](HuaweiAdsService& s) {
             s.EndOfAdEvent.Raise();
             // Closing an ad uses it up, so automatic mode lines up the next one after listeners
             // have heard of the close.
             if (s.shouldAutoloadInterstitials) s.StartLoadingNextInterstitial();
         }},
        {"OnInterstitialFailed", [](HuaweiAdsService& s) { s.AdFailEvent.Raise(); }},
        {"OnVideoLoadSucceeded",
         [](HuaweiAdsService& s) {
             s.VideoCachedSuccessfulEvent.Raise();
             s.videoLoadDelay = STARTING_VIDEO_LOAD_DELAY;
         }},
        {"OnVideoLoadFailed",
         [](HuaweiAdsService& s) {
             s.VideoCachedFailEvent.Raise();
             s.videoLoadDelay *= delayGrowth;
             // Unlike interstitials, videos are retried whatever the caching mode.
             s.StartLoadingNextVideo();
         }},
        {"OnVideoOpened", [](HuaweiAdsService& s) { s.VideoDisplayEvent.Raise(s.videoId, true); }},
        {"OnVideoClicked", [](HuaweiAdsService& s) { s.VideoClickEvent.Raise(true); }},
        {"OnVideoClosed", [](HuaweiAdsService& s) { s.StartLoadingNextVideo(); }},
        {"OnVideoFinished", [](HuaweiAdsService&) {}},
        {"OnVideoCancelled", [](HuaweiAdsService& s) { s.VideoCaneceledEvent.Raise(true); }},
        {"OnVideoRewarded", [](HuaweiAdsService& s) { s.VideoSuccessEvent.Raise(true); }},
        {"OnVideoFailed", [](HuaweiAdsService& s) { s.VideoFailEvent.Raise(s.videoId, true); }},
        {"OnBannerLoadSucceeded", [](HuaweiAdsService& s) { s.ShowBanner(); }},
        {"OnBannerLoadFailed", [](HuaweiAdsService&) {}},
        {"OnBannerOpened", [](HuaweiAdsService& s) { s.BannerShowEvent.Raise(); }},
        {"OnBannerClicked", [](HuaweiAdsService& s) { s.ClickOnBannerEvent.Raise(s.bannerId); }},
        {"OnBannerClosed", [](HuaweiAdsService& s) { s.BannerHideEvent.Raise(); }},
        {"OnBannerFailed", [](HuaweiAdsService& s) { s.BannerIsNotShownEvent.Raise(); }},
    };
    const auto handler = handlers.find(name);
    // An unknown name is only logged, so a message without an entry here changes no state.
    if (handler == handlers.end()) {
        Console::Warning(std::string(className) + " :: unknown callback " + std::string(name));
        return;
    }
    Log(name);
    handler->second(*this);
}

}  // namespace Fennick::HyperCasual
