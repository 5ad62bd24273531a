// The facade's ad operations, as the game's wrapper calls them.

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/io/StoredSettings.h"
#include "framework/consent/IConsentService.h"
#include "framework/core/Core.h"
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
    // Banners are told only when a video is there to cover them, but ShowVideo is called either
    // way, so that the provider can report the failure. With no provider at all, no event follows.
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
    // The mechanism is asked, not the provider, so a cross-promotion ad can make this true before
    // the ads start.
    return instance && instance->interstitialMechanism &&
           instance->interstitialMechanism->IsInterstitialReady(placement);
}

void Vantor::ShowInterstitial(const std::string& placement) {
    if (!instance || instance->noAds || !instance->interstitialMechanism) return;
    InterstitialMechanism& interstitials = *instance->interstitialMechanism;
    // This query may itself load a cross-promotion ad, which the call below then finds. That call
    // is made even when nothing is ready, because the mechanism answers it with the fail event.
    if (interstitials.IsInterstitialReady(placement)) {
        if (BannerMechanism* banners = BannerMechanism::Instance()) banners->FullscreenAdShowed();
    }
    interstitials.ShowInterstitial(placement);
}

void Vantor::StartCachingInterstitial() {
    // A provider is found only through a live instance, so reading instance->noAds after the first
    // test cannot meet null.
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
    // StartVantor reads this key back in later runs. Without it the switch lasts only as long as
    // this facade. Rewarded videos do not look at noAds and go on.
    if (pernament) Pelmora::StoredSettings::SetInt(noAdsKey, 1);
    instance->noAds = true;
}

Pelmora::Task<Ambrel::Privacy::ConsentViewResult> Vantor::ShowConsent() {
    using Ambrel::Privacy::ConsentType;
    // The service is fetched from the framework, not from the facade, so the question works
    // without a live facade. The facade learns the answer through its own ConsentStatusChanged
    // subscription.
    const auto consent = Ambrel::Core::GetService<Ambrel::Privacy::IConsentService>();
    if (!consent) co_return Ambrel::Privacy::ConsentViewResult::Failure("There is no consent service.");
    co_return co_await consent->AskForConsentAsync(ConsentType::PrivacyPolicy | ConsentType::Analytics);
}

void Vantor::SetReviewMode(bool reviewMode) {
    if (!reviewMode || !instance || instance->reviewPopupShowed) return;
    // A missing parameter is empty text, which differs from "FALSE", so the popup is on by
    // default. This return leaves reviewPopupShowed unset, and a later call checks the parameter
    // again.
    if (Pelmora::ToUpperAscii(GetParameter("VANTOR_SHOW_IDFA_POPUP")) == "FALSE") return;
    // Set before the routine starts, so a second call while the popup is open does not ask twice.
    instance->reviewPopupShowed = true;
    instance->StartRoutine(ShowIdfaPopupInReview());
}

Pelmora::Routine Vantor::ShowIdfaPopupInReview() {
    using Ambrel::Privacy::ConsentStatus;
    using Ambrel::Privacy::ConsentType;
    const auto consent = Ambrel::Core::GetService<Ambrel::Privacy::IConsentService>();
    // Only a refusal ends the routine here; Unknown and Granted both go on to the service. Ending
    // early does not clear reviewPopupShowed, so there is no second try.
    if (!consent || consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) == ConsentStatus::Denied) co_return;
    const auto result = co_await consent->AskForConsentAsync(ConsentType::AdvertisingIdentifier);
    if (result.Failed()) Pelmora::Console::Error("Error while showing popup");
}

}  // namespace Fennick::HyperCasual
