#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "platform/ads/AdImpression.h"

namespace Pelmora::Platform {

// The IronSource mediation plugin's agent: one per process. It keeps a rewarded video loaded by itself. Every event
// arrives on the main thread, in a later frame than the call that caused it.
class IronSourceAgent {
public:
    virtual ~IronSourceAgent() = default;

    virtual void init(const std::string& appKey) = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void setMetaData(const std::string& key, const std::string& value) = 0;
    virtual void setSegment(const std::map<std::string, std::string>& customProperties) = 0;
    // Events then come from the plugin's own code rather than its server.
    virtual void setClientSideCallbacks(bool enabled) = 0;
    virtual void onApplicationPause(bool paused) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual bool isInterstitialPlacementCapped(const std::string& placement) const = 0;
    virtual void showInterstitial(const std::string& placement) = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual bool isRewardedVideoPlacementCapped(const std::string& placement) const = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

    // A banner of the screen's width, at the bottom.
    virtual void loadBanner() = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    Event<AdImpression> impressionSuccess;
    Event<std::string> segmentReceived;

    Event<bool> rewardedVideoAvailabilityChanged;
    Event<> rewardedVideoOpened;
    Event<> rewardedVideoStarted;
    Event<> rewardedVideoEnded;
    Event<std::string> rewardedVideoRewarded;    // with the placement
    Event<std::string> rewardedVideoShowFailed;  // with the error
    Event<> rewardedVideoClosed;

    Event<> interstitialReady;
    Event<std::string> interstitialLoadFailed;
    Event<> interstitialOpened;
    Event<> interstitialShowSucceeded;
    Event<std::string> interstitialShowFailed;
    Event<> interstitialClicked;
    Event<> interstitialClosed;

    Event<> bannerLoaded;
    Event<std::string> bannerLoadFailed;
    Event<> bannerClicked;
};

}  // namespace Pelmora::Platform
