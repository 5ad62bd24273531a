/*
 * Holds the state machine that a mediation plugin's calls and callbacks run through. Show requests
 * set flags, call the plugin's virtual methods and return; the plugin's later answers arrive in
 * the On... methods, which read those flags to choose the event to raise. A rewarded video that
 * cannot play goes through VideoFailurePath, which may show an interstitial in its place and have
 * it reported through the video events. Flags are set before the plugin is called, so an answer
 * given inside the call already sees them. Results that must not arrive within the caller's own
 * call are put off by routines.
 */
#include "sdk/ads/MediationProvider.h"

#include "engine/io/StoredSettings.h"
#include "platform/NativeBridge.h"

namespace Fennick::HyperCasual {

using namespace Pelmora;

namespace {

constexpr float closedVideoWait = 1;  // seconds of real time between a video's close and its result
constexpr const char* substituteSuffix = "_interstitial";
constexpr const char* facebookSettingsClass = "com.facebook.ads.AdSettings";

// A negative amount takes a count back, as a failed video does.
void AddToStored(const char* key, int amount) {
    StoredSettings::SetInt(key, StoredSettings::GetInt(key) + amount);
}

}  // namespace

void MediationProvider::SetFacebookCCPA() {
    // The class is present only when the Facebook network is built in, so it is looked up before
    // the static call.
    if (!Platform::NativeClasses::Find(facebookSettingsClass)) return;
    Platform::NativeClasses::CallStatic(facebookSettingsClass, "setDataProcessingOptions",
                                        {std::vector<std::string>{}, 0, 0});
}

// whileCachingInterstitial is the guard for one request at a time. The provider's ready and failed
// handlers must clear it, or no later load gets through.
void MediationProvider::LoadInterstitial() {
    if (!IsPluginStarted() || whileCachingInterstitial) return;
    GetInterstitialRequestEvent.Raise();
    whileCachingInterstitial = true;
    RequestInterstitial();
}

void MediationProvider::StartCachingInterstitial() {
    if (!HasInterstitial({})) LoadInterstitial();
}

void MediationProvider::ShowAdWithLocation(const std::string& placement) {
    if (!IsPluginStarted()) return;
    if (isAdShow) {
        useInterstitialAsVideo = false;
    } else if (HasInterstitial(placement)) {
        // Set before the show, because the closed and failed handlers ignore an answer that comes
        // while this is false.
        isAdShow = true;
        lastInterstitialPlacement = placement;
        ShowPluginInterstitial(placement);
    } else {
        // Nothing was ready, so this call shows nothing and only asks for a load.
        useInterstitialAsVideo = false;
        LoadInterstitial();
    }
}

void MediationProvider::OnInterstitialOpened() {
    if (useInterstitialAsVideo) {
        OnVideoDisplayEvent(false);
    } else {
        InterstitialDisplayEvent.Raise(lastInterstitialPlacement);
    }
}

void MediationProvider::OnInterstitialClicked() {
    if (useInterstitialAsVideo) {
        OnVideoClickEvent(false);
    } else {
        InterstitialClickedEvent.Raise();
    }
}

bool MediationProvider::OnInterstitialClosed() {
    if (!isAdShow) return false;
    isAdShow = false;
    if (useInterstitialAsVideo) {
        useInterstitialAsVideo = false;
        VideoSuccessEvent.Raise(false);
    } else {
        EndOfAdEvent.Raise();
    }
    LoadInterstitial();
    return true;
}

bool MediationProvider::OnInterstitialShowFailed() {
    if (!isAdShow) return false;
    isAdShow = false;
    if (useInterstitialAsVideo) {
        useInterstitialAsVideo = false;
        VideoFailEvent.Raise(lastRewardedPlacement + substituteSuffix, false);
    } else {
        AdFailEvent.Raise();
    }
    LoadInterstitial();
    return true;
}

void MediationProvider::ShowVideo(const std::string& placement) {
    if (!IsPluginStarted()) return;
    lastRewardedPlacement = placement;
    if (!IsVideoAvailable(placement)) {
        StartVideoFailurePath();
        return;
    }
    // The flags and the started count are set before the plugin call; OnVideoFailedToPlay undoes
    // the count if the show fails. Clearing wasRewarded keeps the previous video's reward from
    // counting for this one.
    isVideoShowed = true;
    OnGetVideoRequestEvent();
    wasRewarded = false;
    AddToStored(showedVideoKey, 1);
    ShowPluginVideo(placement);
}

// The wait lets a reward callback that arrives just after the close still count, since wasRewarded
// is read only afterwards.
Routine MediationProvider::FinishClosedVideo() {
    co_await Wait::RealSeconds(closedVideoWait);
    if (wasRewarded) {
        VideoSuccessEvent.Raise(true);
    } else {
        AddToStored(canceledVideoKey, 1);
        VideoCaneceledEvent.Raise(true);
    }
}

void MediationProvider::OnVideoFailedToPlay() {
    isVideoShowed = false;
    AddToStored(showedVideoKey, -1);
    StartVideoFailurePath();
}

void MediationProvider::StartVideoFailurePath() {
    StartRoutine(VideoFailurePath());
}

Routine MediationProvider::VideoFailurePath() {
    co_await Wait::EndOfFrame();
    const std::string substitute = lastRewardedPlacement + substituteSuffix;
    if (SubstitutesInterstitialForVideo() && IsInterstitialReady(substitute)) {
        useInterstitialAsVideo = true;
        ShowAdWithLocation(substitute);
    } else {
        VideoFailEvent.Raise(lastRewardedPlacement, true);
    }
}

// The first call only starts a load, and OnBannerLoaded finishes the job; later calls show the
// cached banner again.
void MediationProvider::ShowBanner() {
    if (!IsPluginStarted() || isBannerCaching) return;
    bannerShowed = true;
    if (!isBannerCached) {
        LoadBanner();
        return;
    }
    isBannerVisible = true;
    BannerShowEvent.Raise();
    SetPluginBannerShown(true);
}

void MediationProvider::HideBanner() {
    if (!IsPluginStarted()) return;
    if (isBannerCaching) {
        // A load cannot be called off here, so the wish is recorded and OnBannerLoaded hides the
        // banner when it arrives.
        bannerShowed = false;
    } else if (isBannerCached) {
        hideBanner();
    }
}

void MediationProvider::LoadBanner() {
    isBannerCached = false;
    isBannerCaching = true;
    RequestBanner();
}

// BannerHideEvent follows at the end of the frame, after the caller has returned.
void MediationProvider::hideBanner() {
    isBannerVisible = false;
    SetPluginBannerShown(false);
    StartRoutine(ReportBannerHidden());
}

Routine MediationProvider::ReportBannerHidden() {
    co_await Wait::EndOfFrame();
    BannerHideEvent.Raise();
}

void MediationProvider::OnBannerLoaded() {
    BannerShowEvent.Raise();
    isBannerCaching = false;
    isBannerVisible = true;
    isBannerCached = true;
    if (!bannerShowed) {
        hideBanner();
    } else {
        BannerShowEvent.Raise();
    }
}

void MediationProvider::OnBannerLoadFailed() {
    DestroyPluginBanner();
    isBannerCaching = false;
    isBannerVisible = false;
    isBannerCached = false;
    BannerIsNotShownEvent.Raise();
    // Tries again only while the banner is still wanted; a HideBanner during the load ends the
    // retries.
    if (bannerShowed) StartRoutine(LoadBannerAfterThisFrame());
}

Routine MediationProvider::LoadBannerAfterThisFrame() {
    co_await Wait::EndOfFrame();
    LoadBanner();
}

}  // namespace Fennick::HyperCasual
