/*
 * Serves every interstitial request from one of two sources and reports both through the same four
 * events, so a listener cannot tell which source was used. The cross-promotion ad sits in
 * cpInterstitial from its load until it is hidden or fails to show, and is then destroyed so that
 * the next need loads a new one. normalAdsCounter counts the requests handed to the provider since
 * the last cross-promotion show, and ShowInterstitial compares it with the interval. Until
 * SetAdsProvider is called, cross-promotion is the only source.
 */
#include "sdk/InterstitialMechanism.h"

#include "engine/core/Format.h"
#include "framework/core/Core.h"
#include "framework/crosspromo/CrossPromoService.h"
#include "sdk/Vantor.h"
#include "sdk/ads/IAdsProvider.h"

namespace Fennick::HyperCasual {

using Ambrel::CrossPromo::AdUnit;
using Ambrel::CrossPromo::CrossPromoService;

void InterstitialMechanism::Initialize() {
    GetConfiguration();
}

void InterstitialMechanism::GetConfiguration() {
    const std::string value = Vantor::GetParameter("QarroInterstitialInterval");
    if (value.empty()) return;
    const std::optional<int> interval = Pelmora::ParseInt(value);
    // Text that is no number becomes -1; zero and negative numbers work the same way, because both
    // uses of the interval test for more than 0. Cross-promotion still fills in when the provider
    // has nothing.
    cpInterstitialInterval = interval.value_or(-1);
    if (cpInterstitialInterval > 0 && !cpInterstitial) LoadCpInterstitial();
}

void InterstitialMechanism::SetAdsProvider(IAdsProvider* provider) {
    // The old provider is unsubscribed first, so setting the same one twice does not raise each
    // event twice. Null is accepted and leaves cross-promotion alone in service.
    if (adsProvider) {
        adsProvider->EndOfAdEvent.Unsubscribe(this);
        adsProvider->InterstitialClickedEvent.Unsubscribe(this);
        adsProvider->InterstitialDisplayEvent.Unsubscribe(this);
        adsProvider->AdFailEvent.Unsubscribe(this);
    }
    adsProvider = provider;
    if (!adsProvider) return;
    adsProvider->EndOfAdEvent.Subscribe(this, [this] { InterstitialCloseEvent.Raise(); });
    adsProvider->InterstitialClickedEvent.Subscribe(this, [this] { InterstitialClickEvent.Raise(); });
    adsProvider->InterstitialDisplayEvent.Subscribe(
        this, [this](const std::string& placement) { InterstitialDisplayEvent.Raise(placement); });
    adsProvider->AdFailEvent.Subscribe(this, [this] { InterstitialFailEvent.Raise(); });
}

// The query has a side effect: when neither source is ready it tries to load a cross-promotion ad.
// It ignores the interval, since either source can serve the request.
bool InterstitialMechanism::IsInterstitialReady(const std::string& placement) {
    if (adsProvider && adsProvider->IsInterstitialReady(placement)) return true;
    if (cpInterstitial) return true;
    LoadCpInterstitial();
    return cpInterstitial != nullptr;
}

bool InterstitialMechanism::IsCpInterstitalReady() {
    if (!cpInterstitial) LoadCpInterstitial();
    return cpInterstitial != nullptr;
}

void InterstitialMechanism::ShowInterstitial(const std::string& placement) {
    lastPlacement = placement;
    const int interval = cpInterstitialInterval;
    // With an interval of 3 the counter goes 0, 1, 2 over two provider ads; the third request
    // finds 2 + 1 >= 3 and takes cross-promotion. If no such ad can be had, the provider serves
    // it, the counter grows on, and the next request tries cross-promotion again.
    if (interval > 0 && normalAdsCounter + 1 >= interval) {
        if (!cpInterstitial) LoadCpInterstitial();
        if (cpInterstitial) return ShowCpInterstitial();
    }
    if (adsProvider && adsProvider->IsInterstitialReady(placement)) {
        ++normalAdsCounter;
        adsProvider->ShowAdWithLocation(placement);
        return;
    }
    if (!cpInterstitial) LoadCpInterstitial();
    if (cpInterstitial) return ShowCpInterstitial();
    StartRoutine(FailAtEndOfFrame());
}

void InterstitialMechanism::StartCachingInterstitial() {
    if (adsProvider) adsProvider->StartCachingInterstitial();
}

void InterstitialMechanism::ShowCpInterstitial() {
    // Fill-ins pass through here too, so they also restart the count. Both callers have checked
    // that cpInterstitial is set.
    normalAdsCounter = 0;
    // Keep the ad alive through its own events: a close destroys it from inside its handler.
    const std::shared_ptr<Ambrel::CrossPromo::IAd> shown = cpInterstitial;
    shown->Show();
}

Pelmora::Routine InterstitialMechanism::FailAtEndOfFrame() {
    // The wait lets ShowInterstitial return before its caller hears of the failure.
    co_await Pelmora::Wait::EndOfFrame();
    InterstitialFailEvent.Raise();
}

void InterstitialMechanism::LoadCpInterstitial() {
    const auto crossPromo = Ambrel::Core::GetService<CrossPromoService>();
    if (!crossPromo) return;
    // This overwrites the held ad without unsubscribing it, so callers come here only while
    // cpInterstitial is empty.
    cpInterstitial = crossPromo->GetAd(AdUnit::Interstitial);
    if (!cpInterstitial) return;
    cpInterstitial->Clicked.Subscribe(this, [this] { InterstitialClickEvent.Raise(); });
    // lastPlacement is read when the ad opens, because the ad is usually loaded before its
    // placement is known.
    cpInterstitial->Shown.Subscribe(this, [this] { InterstitialDisplayEvent.Raise(lastPlacement); });
    cpInterstitial->Hidden.Subscribe(this, [this] {
        // Destroying before raising leaves cpInterstitial empty, so a listener that asks for the
        // next interstitial at once gets a fresh load, not the spent ad.
        DestroyCpInterstitial();
        InterstitialCloseEvent.Raise();
    });
    cpInterstitial->ShowFailed.Subscribe(this, [this] {
        DestroyCpInterstitial();
        InterstitialFailEvent.Raise();
    });
}

void InterstitialMechanism::DestroyCpInterstitial() {
    if (!cpInterstitial) return;
    // The move empties the member first, so a nested call during the clean-up returns at the check
    // above, while the local pointer keeps the ad alive until Destroy has returned.
    const std::shared_ptr<Ambrel::CrossPromo::IAd> ad = std::move(cpInterstitial);
    ad->Clicked.Unsubscribe(this);
    ad->Shown.Unsubscribe(this);
    ad->Hidden.Unsubscribe(this);
    ad->ShowFailed.Unsubscribe(this);
    ad->Destroy();
}

void InterstitialMechanism::OnDestroy() {
    // The provider's subscriptions end with this component; the provider may already be gone.
    adsProvider = nullptr;
    // The ad is shared and may outlive this component, so its handlers, which capture this, have
    // to come off.
    DestroyCpInterstitial();
}

}  // namespace Fennick::HyperCasual
