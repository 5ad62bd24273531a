// The facade's ad operations, as the game's wrapper calls them.

#include "engine/io/StoredSettings.h"
#include "sdk/BannerMechanism.h"
#include "sdk/InterstitialMechanism.h"
#include "sdk/Vantor.h"
#include "sdk/ads/IAdsProvider.h"

namespace Fennick::HyperCasual {

namespace {

// The live provider, or none before the ads start or after the facade was destroyed. Never starts the SDK.
IAdsProvider* Provider(const Vantor* facade) {
    return facade ? facade->AdsProvider() : nullptr;
}

}  // namespace

bool Vantor::IsRewardedReady(const std::string& placement) {
    IAdsProvider* ads = Provider(instance);
    return ads && ads->IsVideoAvailable(placement);
}

void Vantor::ShowRewarded(const std::string& placement) {
    IAdsProvider* ads = Provider(instance);
    if (!ads) return;
    if (ads->IsVideoAvailable(placement)) {
        if (BannerMechanism* banners = BannerMechanism::Instance()) banners->FullscreenAdShowed();
    }
    ads->ShowVideo(placement);
}

bool Vantor::IsRewardedShowed() {
    IAdsProvider* ads = Provider(instance);
    return ads && ads->IsVideoShowed();
}

bool Vantor::IsInterstitialReady(const std::string& placement) {
    return instance && instance->interstitialMechanism &&
           instance->interstitialMechanism->IsInterstitialReady(placement);
}

void Vantor::ShowInterstitial(const std::string& placement) {
    if (!instance || instance->noAds || !instance->interstitialMechanism) return;
    InterstitialMechanism& interstitials = *instance->interstitialMechanism;
    if (interstitials.IsInterstitialReady(placement)) {
        if (BannerMechanism* banners = BannerMechanism::Instance()) banners->FullscreenAdShowed();
    }
    interstitials.ShowInterstitial(placement);
}

void Vantor::StartCachingInterstitial() {
    if (IAdsProvider* ads = Provider(instance); ads && !instance->noAds) ads->StartCachingInterstitial();
}

void Vantor::ShowBanner() {
    if (!instance || instance->noAds) return;
    if (BannerMechanism* banners = BannerMechanism::Instance()) banners->ShowBanner();
}

void Vantor::HideBanner() {
    if (!instance || instance->noAds) return;
    if (BannerMechanism* banners = BannerMechanism::Instance()) banners->HideBanner(true);
}

void Vantor::DisableAds(bool pernament) {
    if (!instance) return;
    if (pernament) Pelmora::StoredSettings::SetInt(noAdsKey, 1);
    instance->noAds = true;
}

}  // namespace Fennick::HyperCasual
