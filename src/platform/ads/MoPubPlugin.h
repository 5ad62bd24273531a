#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/ads/AdImpression.h"

namespace Pelmora::Platform {

// One network that the mediation may call on, with the settings its adapter starts with.
struct MediatedNetwork {
    std::string adapterConfigurationClassName;
    std::map<std::string, std::string> networkConfiguration;
};

// What the plugin starts with.
struct SdkConfiguration {
    std::string adUnitId;
    int logLevel = 70;  // 20 debug, 30 info, 70 nothing
    std::vector<MediatedNetwork> mediatedNetworks;
};

// The MoPub mediation plugin: one per process. Every event arrives on the main thread, in a later frame than the call
// that caused it; the first argument of each is the ad unit id.
class MoPubPlugin {
public:
    virtual ~MoPubPlugin() = default;

    virtual bool IsSdkInitialized() const = 0;
    virtual void InitializeSdk(const SdkConfiguration& configuration) = 0;
    virtual void LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnitIds) = 0;
    virtual void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnitIds) = 0;
    virtual void LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnitIds) = 0;

    virtual void RequestInterstitialAd(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;

    // Without location or customer.
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;

    // At the bottom centre, at most `maxWidth` × `maxHeight` points.
    virtual void RequestBanner(const std::string& adUnitId, int maxWidth, int maxHeight) = 0;
    virtual void ShowBanner(const std::string& adUnitId, bool shown) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    // Personalised ads for the mediated networks.
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;

    Event<std::string> sdkInitialized;
    Event<std::string, AdImpression> impressionTracked;

    Event<std::string> rewardedVideoLoaded;
    Event<std::string, std::string> rewardedVideoFailed;  // to load; with the error
    Event<std::string> rewardedVideoExpired;
    Event<std::string> rewardedVideoShown;
    Event<std::string, std::string> rewardedVideoFailedToPlay;
    Event<std::string> rewardedVideoReceivedReward;
    Event<std::string> rewardedVideoClosed;

    Event<std::string> interstitialLoaded;
    Event<std::string, std::string> interstitialFailed;  // to load or to show; with the error
    Event<std::string> interstitialExpired;
    Event<std::string> interstitialShown;
    Event<std::string> interstitialClicked;
    Event<std::string> interstitialDismissed;

    Event<std::string, float> bannerLoaded;  // with the height in points
    Event<std::string, std::string> bannerFailed;
    Event<std::string> bannerClicked;
};

}  // namespace Pelmora::Platform
