#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sdk/ads/IAdsProvider.h"

namespace Fennick::HyperCasual {

// What the two mediation providers share: the flags of each ad kind, the rewarded video's close and failure paths,
// the interstitial that may stand in for a failed video, and the banner. A provider lives as a component on a child
// of the facade's object and adds only the calls of its plugin.
class MediationProvider : public Pelmora::Component, public IAdsProvider {
public:
    // Stored counts: rewarded videos started, and those closed without the reward.
    static constexpr const char* showedVideoKey = "vantor_showed_video";
    static constexpr const char* canceledVideoKey = "vantor_canceled_video";

    void SetConsent(bool hasConsent) override { consent = hasConsent; }
    void StartCachingInterstitial() override;
    void ShowAdWithLocation(const std::string& placement) override;
    bool IsVideoShowed() override { return isVideoShowed; }
    void ShowVideo(const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override;

    bool IsAdShowed() const { return isAdShow; }
    bool IsBannerShowed() const { return isBannerVisible; }

protected:
    virtual void OnGetVideoRequestEvent() { GetVideoRequestEvent.Raise(); }
    virtual void OnVideoCachedSuccessfulEvent() { VideoCachedSuccessfulEvent.Raise(); }
    virtual void OnVideoCachedFailEvent() { VideoCachedFailEvent.Raise(); }
    virtual void OnVideoClickEvent(bool realVideo) { VideoClickEvent.Raise(realVideo); }
    virtual void OnVideoDisplayEvent(bool realVideo) { VideoDisplayEvent.Raise(lastRewardedPlacement, realVideo); }

    // What each plugin does differently.
    virtual bool IsPluginStarted() const { return true; }
    // A loaded interstitial that may be shown at `placement`; starts nothing.
    virtual bool HasInterstitial(const std::string& placement) const = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowPluginInterstitial(const std::string& placement) = 0;
    virtual void ShowPluginVideo(const std::string& placement) = 0;
    virtual void RequestBanner() = 0;
    virtual void SetPluginBannerShown(bool shown) = 0;
    virtual void DestroyPluginBanner() = 0;
    // Whether an interstitial may stand in for a rewarded video that cannot be shown.
    virtual bool SubstitutesInterstitialForVideo() const = 0;

    // One load in flight.
    void LoadInterstitial();
    void LoadBanner();
    // Sets the Facebook network's data-processing options, where the device has that network.
    static void SetFacebookCCPA();

    // The plugin's answers, shared. The interstitial ones give false when no show was in progress.
    void OnInterstitialOpened();
    void OnInterstitialClicked();
    bool OnInterstitialClosed();
    bool OnInterstitialShowFailed();
    void OnVideoFailedToPlay();
    void OnBannerLoaded();
    void OnBannerLoadFailed();

    // One second of real time after a close, reports the reward or the cancel.
    Pelmora::Routine FinishClosedVideo();
    // After this frame: the stand-in interstitial, or the video's failure.
    void StartVideoFailurePath();

    bool wasRewarded = false;
    bool isVideoShowed = false;
    bool isBannerVisible = false;
    bool isBannerCached = false;
    bool bannerShowed = false;
    bool isBannerCaching = false;
    bool consent = false;
    bool autoInterstitialCaching = false;
    bool isAdShow = false;
    bool whileCachingInterstitial = false;
    bool useInterstitialAsVideo = false;
    std::string lastInterstitialPlacement;
    std::string lastRewardedPlacement;

private:
    void hideBanner();
    Pelmora::Routine VideoFailurePath();
    Pelmora::Routine ReportBannerHidden();
    Pelmora::Routine LoadBannerAfterThisFrame();
};

}  // namespace Fennick::HyperCasual
