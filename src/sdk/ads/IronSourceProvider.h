#pragma once

#include <map>

#include "platform/ads/IronSourceAgent.h"
#include "sdk/ads/MediationProvider.h"

namespace Fennick::HyperCasual {

// The ads provider over the IronSource agent, on the facade's child object "IronSourceProvider"; the default one. The
// network keeps a rewarded video loaded by itself and tells when it has one; interstitial loads are not retried on a
// timer, the next ready check loads again.
class IronSourceProvider : public MediationProvider {
public:
    static constexpr const char* AdMediationName = "IronSource";
    static constexpr const char* sdkVersion = "1.21.2";

    // `ids` holds the application key.
    void Initialize(const std::vector<std::string>& ids, bool autoInterstitialCaching) override;
    bool IsInterstitialReady(const std::string& placement) override;
    bool IsVideoAvailable(const std::string& placement) override;
    void ShowVideo(const std::string& placement) override;

    // The share of started rewarded videos closed without the reward, 0 to 100.
    static float GetVideoCancelPercent();
    // The custom properties that the network's segment is told of.
    static std::map<std::string, std::string> SegmentProperties();

protected:
    void OnPause(bool paused) override;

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
    // Writes "IronSourceProvider :: <text>" to the console.
    static void Log(const std::string& text);
    void Subscribe(Pelmora::Platform::IronSourceAgent& agent);
    void ChangeConsent(bool changeConsent);
    void OnVideoAvailabilityChanged(bool available);
    void OnVideoClosed();
    void OnInterstitialLoadFailed();
    Pelmora::Routine LoadInterstitialAfterThisFrame();
};

}  // namespace Fennick::HyperCasual
