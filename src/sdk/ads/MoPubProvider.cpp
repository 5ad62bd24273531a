/*
 * Drives the MoPub plugin for rewarded videos, interstitials and banners, and turns its events
 * into the provider's flags, fail counts and events. Initialize stores the ad unit ids, subscribes
 * to the plugin and starts the SDK; the first loads wait for the SDK's own started event. From
 * then on a close, an expiry or a failed load of a rewarded video leads back to LoadRewarded, and
 * so does a question that finds no video ready. whileVideoCaching keeps those paths to one request
 * at a time.
 */
#include "sdk/ads/MoPubProvider.h"

#include "engine/core/Console.h"
#include "platform/ads/AdPlugins.h"
#include "sdk/Vantor.h"
#include "sdk/ads/MoPubConfigurator.h"

namespace Fennick::HyperCasual {

using namespace Pelmora;

namespace {

constexpr float retryWaitPerFailure = 2;  // seconds of real time
constexpr int bannerMaxWidth = 320;       // points
constexpr int bannerMaxHeight = 50;
constexpr const char* substituteSwitch = "VANTOR_SHOW_INTERSTITIAL_WHEN_VIDEO_FAIL";

Platform::MoPubPlugin* Plugin() {
    return Platform::AdPlugins::MoPub();
}

// A list that is too short gives empty ids instead of an out-of-range read: with two ids, index 2
// leaves bannerId empty.
std::string IdAt(const std::vector<std::string>& ids, std::size_t index) {
    return index < ids.size() ? ids[index] : std::string();
}

}  // namespace

void MoPubProvider::Initialize(const std::vector<std::string>& ids, bool autoCaching) {
    Console::Info("START Init MoPub");
    rewardedId = IdAt(ids, 0);
    interstitialId = IdAt(ids, 1);
    bannerId = IdAt(ids, 2);
    autoInterstitialCaching = autoCaching;
    Platform::MoPubPlugin* plugin = Plugin();
    // Without a plugin the ids stay stored, but IsPluginStarted() is false, so both readiness
    // questions answer false before they try to load.
    if (!plugin) {
        Console::Warning("MoPubProvider :: this device has no MoPub plugin; no ads will be shown");
        return;
    }
    // The handlers go in before InitializeSdk, so that no start-up event is raised without a
    // listener.
    Subscribe(*plugin);
    if (consent) SetFacebookCCPA();
    plugin->sdkInitialized.Subscribe(this, &MoPubProvider::OnSdkInitializedEvent);
    plugin->LoadBannerPluginsForAdUnits({bannerId});
    plugin->LoadInterstitialPluginsForAdUnits({interstitialId});
    plugin->LoadRewardedVideoPluginsForAdUnits({rewardedId});
    plugin->InitializeSdk(MoPubConfigurator::GetConfiguration(rewardedId));
    Console::Info("END Init MoPub");
}

void MoPubProvider::Subscribe(Platform::MoPubPlugin& plugin) {
    plugin.rewardedVideoShown.Subscribe(this, [this] { OnVideoDisplayEvent(true); });
    plugin.rewardedVideoReceivedReward.Subscribe(this, [this] { wasRewarded = true; });
    plugin.rewardedVideoClosed.Subscribe(this, &MoPubProvider::RewardedVideoAdClosedEvent);
    // An expired ad goes straight to its load method: it neither waits nor adds to a fail count,
    // as a failed load does.
    plugin.rewardedVideoExpired.Subscribe(this, &MoPubProvider::LoadRewarded);
    plugin.rewardedVideoLoaded.Subscribe(this, &MoPubProvider::RewardedLoadedEvent);
    plugin.rewardedVideoFailed.Subscribe(this, &MoPubProvider::RewardedFailToLoadEvent);
    plugin.rewardedVideoFailedToPlay.Subscribe(this, &MoPubProvider::OnVideoFailedToPlay);
    plugin.interstitialLoaded.Subscribe(this, &MoPubProvider::OnInterstitialAdReady);
    plugin.interstitialDismissed.Subscribe(this, &MoPubProvider::OnInterstitialAdClosed);
    plugin.interstitialShown.Subscribe(this, &MoPubProvider::OnInterstitialOpened);
    plugin.interstitialClicked.Subscribe(this, &MoPubProvider::OnInterstitialClicked);
    plugin.interstitialFailed.Subscribe(this, &MoPubProvider::OnInterstitialFailed);
    plugin.interstitialExpired.Subscribe(this, &MoPubProvider::LoadInterstitial);
    plugin.bannerLoaded.Subscribe(this, &MoPubProvider::OnBannerLoaded);
    plugin.bannerFailed.Subscribe(this, &MoPubProvider::OnBannerLoadFailed);
    plugin.bannerClicked.Subscribe(this, &MoPubProvider::ClickOnBanner);
}

void MoPubProvider::OnSdkInitializedEvent() {
    Console::Info(std::string("MoPubProvider :: OnSdkInitializedEvent :: ") + (consent ? "True" : "False"));
    if (consent) {
        Plugin()->GrantConsent();
    } else {
        Plugin()->RevokeConsent();
    }
    // The rewarded video below is loaded either way. Without auto caching, an interstitial load
    // needs another trigger, such as IsInterstitialReady finding none.
    if (autoInterstitialCaching) StartRoutine(LoadInterstitialAfterThisFrame());
    LoadRewarded();
}

Routine MoPubProvider::LoadInterstitialAfterThisFrame() {
    co_await Wait::EndOfFrame();
    LoadInterstitial();
}

bool MoPubProvider::IsPluginStarted() const {
    return Plugin() && Plugin()->IsSdkInitialized();
}

bool MoPubProvider::HasInterstitial(const std::string&) const {
    return IsPluginStarted() && Plugin()->IsInterstitialReady(interstitialId);
}

// Asking has a side effect: when none is ready a load is started, so a later call may answer true.
bool MoPubProvider::IsInterstitialReady(const std::string& placement) {
    if (!IsPluginStarted()) return false;
    if (HasInterstitial(placement)) return true;
    LoadInterstitial();
    return false;
}

bool MoPubProvider::IsVideoAvailable(const std::string&) {
    if (!IsPluginStarted()) return false;
    if (Plugin()->HasRewardedVideo(rewardedId)) return true;
    LoadRewarded();
    return false;
}

// The plugin is used unchecked here and in the plugin calls below, so callers must know that it
// exists.
void MoPubProvider::RequestInterstitial() {
    Plugin()->RequestInterstitialAd(interstitialId);
}

void MoPubProvider::ShowPluginInterstitial(const std::string&) {
    Plugin()->ShowInterstitialAd(interstitialId);
}

void MoPubProvider::ShowPluginVideo(const std::string&) {
    Plugin()->ShowRewardedVideo(rewardedId);
}

void MoPubProvider::RequestBanner() {
    Plugin()->RequestBanner(bannerId, bannerMaxWidth, bannerMaxHeight);
}

void MoPubProvider::SetPluginBannerShown(bool shown) {
    Plugin()->ShowBanner(bannerId, shown);
}

void MoPubProvider::DestroyPluginBanner() {
    Plugin()->DestroyBanner(bannerId);
}

// The match is exact: "true" or an empty value leaves the substitution off.
bool MoPubProvider::SubstitutesInterstitialForVideo() const {
    return Vantor::GetRemoteParameter(substituteSwitch) == "TRUE";
}

// The flag is set before the request and cleared by both the loaded and the failed handler; a new
// outcome that cleared neither would block further loads.
void MoPubProvider::LoadRewarded() {
    if (!IsPluginStarted() || whileVideoCaching) return;
    whileVideoCaching = true;
    Plugin()->RequestRewardedVideo(rewardedId);
}

void MoPubProvider::RewardedLoadedEvent() {
    videoFailCount = 0;
    whileVideoCaching = false;
    OnVideoCachedSuccessfulEvent();
}

void MoPubProvider::RewardedFailToLoadEvent() {
    whileVideoCaching = false;
    OnVideoCachedFailEvent();
    StartRoutine(LoadAdAfterFail(true));
}

void MoPubProvider::RewardedVideoAdClosedEvent() {
    isVideoShowed = false;
    StartRoutine(CloseVideoAfterThisFrame());
}

Routine MoPubProvider::CloseVideoAfterThisFrame() {
    // A reward event that arrives after the close but within the same frame can still set
    // wasRewarded before FinishClosedVideo runs.
    co_await Wait::EndOfFrame();
    StartRoutine(FinishClosedVideo());
    LoadRewarded();
}

void MoPubProvider::OnInterstitialAdReady() {
    interstitialFailCoint = 0;
    whileCachingInterstitial = false;
    InterstitialCachedSuccessfulEvent.Raise();
}

void MoPubProvider::OnInterstitialAdClosed() {
    // A true result ends the handling here. Otherwise the close is reported as a failed load, but
    // with no retry, unlike OnInterstitialFailed.
    if (OnInterstitialClosed()) return;
    whileCachingInterstitial = false;
    InterstitialCachedFailEvent.Raise();
}

void MoPubProvider::OnInterstitialFailed() {
    if (OnInterstitialShowFailed()) return;
    whileCachingInterstitial = false;
    InterstitialCachedFailEvent.Raise();
    StartRoutine(LoadAdAfterFail(false));
}

Routine MoPubProvider::LoadAdAfterFail(bool isRewarded) {
    // A reference to the member, so the increment after the wait changes the stored count.
    int& failures = isRewarded ? videoFailCount : interstitialFailCoint;
    // The count is raised only after the wait, so failures in a row wait 0, 2, then 4 seconds. A
    // successful load sets it back to 0.
    co_await Wait::RealSeconds(retryWaitPerFailure * static_cast<float>(failures));
    ++failures;
    if (isRewarded) {
        LoadRewarded();
    } else {
        LoadInterstitial();
    }
}

}  // namespace Fennick::HyperCasual
