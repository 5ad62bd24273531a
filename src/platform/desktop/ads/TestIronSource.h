#pragma once

#include "platform/ads/IronSourceAgent.h"
#include "platform/desktop/ads/TestAdNetwork.h"

namespace Pelmora::Desktop {

// The IronSource agent over a test network. Like the real one it keeps a rewarded video loaded from `init` on, and
// tells each change of availability; no placement is ever capped.
class TestIronSource : public Platform::IronSourceAgent {
public:
    TestIronSource();

    void init(const std::string& appKey) override;
    void setConsent(bool) override {}
    void setMetaData(const std::string&, const std::string&) override {}
    void setSegment(const std::map<std::string, std::string>& customProperties) override;
    void setClientSideCallbacks(bool) override {}
    void onApplicationPause(bool) override {}

    void loadInterstitial() override { network.Load(TestAdKind::Interstitial); }
    bool isInterstitialReady() const override { return network.IsLoaded(TestAdKind::Interstitial); }
    bool isInterstitialPlacementCapped(const std::string&) const override { return false; }
    void showInterstitial(const std::string&) override { network.Show(TestAdKind::Interstitial); }

    bool isRewardedVideoAvailable() const override { return network.IsLoaded(TestAdKind::Rewarded); }
    bool isRewardedVideoPlacementCapped(const std::string&) const override { return false; }
    void showRewardedVideo(const std::string& placement) override;

    void loadBanner() override { network.Load(TestAdKind::Banner); }
    void displayBanner() override { network.Show(TestAdKind::Banner); }
    void hideBanner() override { network.HideBanner(); }
    void destroyBanner() override { network.DestroyBanner(); }

private:
    void LoadVideoAfter(float realSeconds);

    TestAdNetwork network;
    std::string rewardedPlacement;
};

}  // namespace Pelmora::Desktop
