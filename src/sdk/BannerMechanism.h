#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Ambrel::CrossPromo {
class IAd;
}

namespace Fennick::HyperCasual {
class IAdsProvider;
}

// The game's one banner slot: the ads provider's banner or a cross-promotion one, rotated every "BannerRefreshTime"
// seconds when "QarroBannerInterval" asks for every Nth banner from cross-promotion, and hidden while a full-screen
// ad is on screen. Lives on a child of the facade's object, which creates it at start-up.
class BannerMechanism : public Pelmora::Component {
public:
    static constexpr float defaultRefreshTime = 20;  // seconds

    // The live mechanism: the last one created, or none.
    static BannerMechanism* Instance() { return instance; }

    // A cross-promotion banner was shown.
    Pelmora::Event<> BannerShown;

    void ShowBanner();
    // `userAction`: the SDK's user asked for the hide, so the banner does not come back after full-screen ads.
    void HideBanner(bool userAction);
    void FullscreenAdShowed();
    void AfterFullscreenAd();
    void ReloadBanners();
    // A provider banner that loaded while a cross-promotion one is up is hidden again.
    void CatchBanner();

    // Keeps the provider, which must outlive this mechanism.
    void SetAdsProvider(Fennick::HyperCasual::IAdsProvider* provider);

    bool IsBannerOnScreen() const { return bannerOnScreen; }
    bool IsCrossPromoOnScreen() const { return qarroOnScreen; }
    float RefreshTime() const { return refreshTimer; }
    int Interval() const { return interval; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ReadRefreshTime();
    void ReadInterval();
    void ShowCrossPromoBanner();

    static inline BannerMechanism* instance = nullptr;

    bool bannerOnScreen = false;
    bool bannerShouldBeShowed = false;
    int count = 0;
    int interval = 0;
    double timer = 0;        // real seconds since start-up at the last show
    float refreshTimer = 0;  // seconds between rotations
    bool timerRunning = false;
    double qarroBannerTime = 0;  // seconds the held cross-promotion banner has been on screen
    bool qarroOnScreen = false;
    bool interstitialOnScreen = false;
    Fennick::HyperCasual::IAdsProvider* adsProvider = nullptr;
    std::shared_ptr<Ambrel::CrossPromo::IAd> currentlyDisplayedCrossPromoBanner;
};
