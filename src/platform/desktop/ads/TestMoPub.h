/*
 * Maps the plugin's calls, which name ad units, onto a network that knows just one ad of each
 * kind. The "LoadPlugins" methods note an id per kind, and the events raised later carry it, so
 * they should be called before the first request.
 */
#pragma once

#include "platform/ads/MoPubPlugin.h"
#include "platform/desktop/ads/TestAdNetwork.h"

namespace Pelmora::Desktop {

// The MoPub plugin over a test network; it is initialized a frame after it is asked to be.
class TestMoPub : public Platform::MoPubPlugin {
public:
    TestMoPub();

    bool IsSdkInitialized() const override { return initialized; }
    void InitializeSdk(const Platform::SdkConfiguration& configuration) override;
    // Loads nothing: it notes the id that banner events will report, replacing the one from an
    // earlier call.
    void LoadBannerPluginsForAdUnits(const std::vector<std::string>& ids) override { bannerId = Front(ids); }
    void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& ids) override {
        interstitialId = Front(ids);
    }
    void LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& ids) override { rewardedId = Front(ids); }

    // The id passed in is ignored here and in the methods below; events report the noted id, which
    // is empty if none was given.
    void RequestInterstitialAd(const std::string&) override { network.Load(TestAdKind::Interstitial); }
    bool IsInterstitialReady(const std::string&) const override { return network.IsLoaded(TestAdKind::Interstitial); }
    void ShowInterstitialAd(const std::string&) override { network.Show(TestAdKind::Interstitial); }

    void RequestRewardedVideo(const std::string&) override { network.Load(TestAdKind::Rewarded); }
    bool HasRewardedVideo(const std::string&) const override { return network.IsLoaded(TestAdKind::Rewarded); }
    void ShowRewardedVideo(const std::string&) override { network.Show(TestAdKind::Rewarded); }

    void RequestBanner(const std::string&, int, int) override { network.Load(TestAdKind::Banner); }
    void ShowBanner(const std::string&, bool shown) override;
    void DestroyBanner(const std::string&) override { network.DestroyBanner(); }

    void GrantConsent() override {}
    void RevokeConsent() override {}

private:
    // Ids after the first are dropped: {"a", "b"} gives "a", and an empty list gives an empty
    // string instead of reading past its end.
    static std::string Front(const std::vector<std::string>& ids) { return ids.empty() ? std::string() : ids[0]; }

    TestAdNetwork network;
    bool initialized = false;
    std::string rewardedId, interstitialId, bannerId;
};

}  // namespace Pelmora::Desktop
