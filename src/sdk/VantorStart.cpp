// The facade's consent gates and the one-time start of the ads provider.

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "sdk/BannerMechanism.h"
#include "sdk/InterstitialMechanism.h"
#include "sdk/Vantor.h"
#include "sdk/ads/AdsProviders.h"

namespace Fennick::HyperCasual {

using Ambrel::Privacy::ConsentStatus;
using Ambrel::Privacy::ConsentType;

void Vantor::CheckAndInitProviders() {
    if (AnalyticsAnswered() && !attributionStarted) InitAttribution();
    if (!Pelmora::Scenes::Find("BannerMechanism")) InitBannerMechanism();
    if (!remoteConfigStarted && AnalyticsAnswered()) {
        InitRemoteConfig(StatusOf(ConsentType::Analytics) == ConsentStatus::Granted);
    }
    // The ads start waits for attribution, which itself waits for the analytics answer.
    if (!adsInitialized && attributionStarted) ScheduleAdsStart();
}

void Vantor::InitAttribution() {
    // The attribution clients are not part of the SDK yet; their place in the order is kept, so that nothing that
    // depends on attribution starts before the player has answered.
    attributionStarted = true;
}

void Vantor::InitRemoteConfig(bool) {
    // Remote parameters are not fetched yet: the lookups fall back to the property list.
    remoteConfigStarted = true;
}

void Vantor::InitBannerMechanism() {
    BannerMechanism& banners = Pelmora::SceneObject::Create("BannerMechanism", &Object()).Add<BannerMechanism>();
    banners.BannerShown.Subscribe(this, [] { BannerDisplayEvent.Raise(); });
}

void Vantor::ScheduleAdsStart() {
    // Without a remote configuration there is no fetch to wait for.
    StartRoutine(WaitBeforeInitAdsProvider());
}

Pelmora::Routine Vantor::WaitBeforeInitAdsProvider() {
    adsInitialized = true;
    co_await Pelmora::Wait::EndOfFrame();
    if (float waitTime = 0; ShouldWaitBeforeIS(waitTime)) co_await Pelmora::Wait::RealSeconds(waitTime);
    // With no attribution client there is no conversion data to wait for.
    InitAds();
}

bool Vantor::ShouldWaitBeforeIS(float& waitTime) const {
    waitTime = defaultDeepLinkWait;
    if (!isFirstSession || !IsLocalSwitchOn("wait_for_deeplink")) return false;
    const auto found = configuration.find("deepling_wait_time");
    if (found != configuration.end()) {
        waitTime = static_cast<float>(Pelmora::ParseDouble(found->second).value_or(defaultDeepLinkWait));
    }
    return true;
}

void Vantor::InitAds() {
    if (initializationComplete) return;
    initializationComplete = true;
    InitializationStartEvent.Raise();

    const bool manualCaching = IsLocalSwitchOn("manual_interstitial_caching");
    const std::string tag = GetParameter("ads_mediation");
    // Only a phone from the Huawei store takes the Huawei service; a desktop never is one.
    constexpr bool huaweiStorefront = false;
    const std::vector<std::string> ids = huaweiStorefront ? std::vector<std::string>{} : GetAdIds(tag);
    adsProvider = &CreateAdsProvider(Object(), tag, huaweiStorefront, adsProviderKeeper);
    adsProvider->SetConsent(StatusOf(ConsentType::AdvertisingIdentifier) == ConsentStatus::Granted &&
                            StatusOf(ConsentType::PrivacyPolicy) == ConsentStatus::Granted);
    SetAdEvents();
    adsProvider->Initialize(ids, !manualCaching);

    if (BannerMechanism* banners = BannerMechanism::Instance()) banners->SetAdsProvider(adsProvider);
    interstitialMechanism->SetAdsProvider(adsProvider);
}

void Vantor::SetInterstitialEvents() {
    InterstitialMechanism& interstitials = *interstitialMechanism;
    interstitials.InterstitialCloseEvent.Subscribe(this, [] { InterstitialCloseEvent.Raise(); });
    interstitials.InterstitialDisplayEvent.Subscribe(this, [] { InterstitialDisplayEvent.Raise(); });
    interstitials.InterstitialClickEvent.Subscribe(this, [] { InterstitialClickEvent.Raise(); });
    interstitials.InterstitialFailEvent.Subscribe(this, [] { InterstitialFailEvent.Raise(); });
}

void Vantor::SetAdEvents() {
    IAdsProvider& ads = *adsProvider;
    ads.VideoCaneceledEvent.Subscribe(this, [] { VideoCancelEvent.Raise(); });
    ads.VideoClickEvent.Subscribe(this, [] { VideoClickEvent.Raise(); });
    ads.VideoSuccessEvent.Subscribe(this, [] { VideoSuccessEvent.Raise(); });
    ads.VideoFailEvent.Subscribe(this, [] { VideoFailEvent.Raise(); });
    ads.VideoDisplayEvent.Subscribe(this, [] { VideoDisplayEvent.Raise(); });
    ads.BannerShowEvent.Subscribe(this, [] { BannerDisplayEvent.Raise(); });
}

}  // namespace Fennick::HyperCasual
