#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Fennick::HyperCasual {

// The one ad network that the SDK drives at a time. Every event is raised on the main thread.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    // Starts the network with its ids; with `autoInterstitialCaching` the provider loads interstitials by itself.
    virtual void Initialize(const std::vector<std::string>& ids, bool autoInterstitialCaching) = 0;
    // Whether personalised ads are allowed; called before Initialize.
    virtual void SetConsent(bool hasConsent) = 0;

    // Loads an interstitial unless one is ready.
    virtual void StartCachingInterstitial() = 0;
    // May start a load when none is ready.
    virtual bool IsInterstitialReady(const std::string& placement) = 0;
    virtual void ShowAdWithLocation(const std::string& placement) = 0;

    // May start a load when none is ready.
    virtual bool IsVideoAvailable(const std::string& placement) = 0;
    // A rewarded video is on screen.
    virtual bool IsVideoShowed() = 0;
    // Shows a rewarded video, or reports that it failed.
    virtual void ShowVideo(const std::string& placement) = 0;

    // Loads the banner first when needed.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    Pelmora::Event<> AdFailEvent;                          // a shown interstitial failed
    Pelmora::Event<> EndOfAdEvent;                         // a shown interstitial was closed
    Pelmora::Event<> InterstitialCachedSuccessfulEvent;    // an interstitial finished loading
    Pelmora::Event<> InterstitialCachedFailEvent;          // an interstitial failed to load
    Pelmora::Event<std::string> InterstitialDisplayEvent;  // placement
    Pelmora::Event<> InterstitialClickedEvent;
    Pelmora::Event<> GetInterstitialRequestEvent;  // an interstitial load is being requested
    Pelmora::Event<> VideoCachedSuccessfulEvent;
    Pelmora::Event<> VideoCachedFailEvent;
    // Placement, and realVideo: false when an interstitial stands in for the video.
    Pelmora::Event<std::string, bool> VideoDisplayEvent;
    Pelmora::Event<bool> VideoSuccessEvent;            // finished with the reward
    Pelmora::Event<std::string, bool> VideoFailEvent;  // could not be shown, or failed
    Pelmora::Event<bool> VideoCaneceledEvent;          // closed without the reward
    Pelmora::Event<bool> VideoClickEvent;
    Pelmora::Event<> GetVideoRequestEvent;  // a rewarded video is about to be shown
    Pelmora::Event<> BannerShowEvent;       // loaded or made visible
    Pelmora::Event<> BannerHideEvent;
    Pelmora::Event<> BannerIsNotShownEvent;          // a banner failed to load
    Pelmora::Event<std::string> ClickOnBannerEvent;  // network
};

}  // namespace Fennick::HyperCasual
