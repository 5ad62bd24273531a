#pragma once

#include "platform/ads/MoPubPlugin.h"
#include "sdk/ads/MediationProvider.h"

namespace Fennick::HyperCasual {

// The ads provider over the MoPub plugin, on the facade's child object "MoPubProvider". It loads rewarded videos
// itself, and retries a failed load after a wait that grows by two seconds with each failure in a row.
class MoPubProvider : public MediationProvider {
public:
    static constexpr const char* AdMediationName = "MoPub";

    // `ids` are the rewarded, interstitial and banner ad unit ids, in that order.
    void Initialize(const std::vector<std::string>& ids, bool autoInterstitialCaching) override;
    bool IsInterstitialReady(const std::string& placement) override;
    bool IsVideoAvailable(const std::string& placement) override;

protected:
    bool IsPluginStarted() const override;
    bool HasInterstitial(const std::string& placement) const override;
    void RequestInterstitial() override;
    void ShowPluginInterstitial(const std::string& placement) override;
    void ShowPluginVideo(const std::string& placement) override;
    void RequestBanner() override;
    void SetPluginBannerShown(bool shown) override;
    void DestroyPluginBanner() override;
    bool SubstitutesInterstitialForVideo() const override;

private:
    void Subscribe(Pelmora::Platform::MoPubPlugin& plugin);
    void OnSdkInitializedEvent();
    Pelmora::Routine LoadInterstitialAfterThisFrame();
    void LoadRewarded();

    void RewardedLoadedEvent();
    void RewardedFailToLoadEvent();
    void RewardedVideoAdClosedEvent();
    Pelmora::Routine CloseVideoAfterThisFrame();
    void OnInterstitialAdReady();
    void OnInterstitialAdClosed();
    void OnInterstitialFailed();
    void ClickOnBanner() { ClickOnBannerEvent.Raise(AdMediationName); }

    // Waits two seconds of real time for each failure so far, then loads that kind again.
    Pelmora::Routine LoadAdAfterFail(bool isRewarded);

    bool whileVideoCaching = false;
    int videoFailCount = 0;
    int interstitialFailCoint = 0;
    std::string rewardedId, interstitialId, bannerId;
};

}  // namespace Fennick::HyperCasual
