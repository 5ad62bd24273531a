/*
 * Runs one banner slot that alternates between the ads provider and cross-promotion. ShowBanner
 * reads the remote settings, starts the timer and picks the source by the running count; OnFrame
 * calls for a reload once the timer passes the refresh time. Full-screen ads hide the banner
 * without clearing bannerShouldBeShowed, and that flag lets AfterFullscreenAd bring it back.
 */
#include "sdk/BannerMechanism.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/core/Core.h"
#include "framework/core/Log.h"
#include "framework/crosspromo/CrossPromoService.h"
#include "sdk/Vantor.h"
#include "sdk/ads/IAdsProvider.h"

using Fennick::HyperCasual::Vantor;

void BannerMechanism::OnCreate() {
    instance = this;
    // However a full-screen ad ends, closed, failed, cancelled or watched, the banner gets its
    // chance to return.
    for (Pelmora::Event<>* end : {&Vantor::InterstitialCloseEvent, &Vantor::InterstitialFailEvent,
                                  &Vantor::VideoCancelEvent, &Vantor::VideoFailEvent, &Vantor::VideoSuccessEvent}) {
        end->Subscribe(this, &BannerMechanism::AfterFullscreenAd);
    }
}

void BannerMechanism::OnDestroy() {
    // A mechanism created later may have taken the slot, and its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
    if (currentlyDisplayedCrossPromoBanner) currentlyDisplayedCrossPromoBanner->Shown.Unsubscribe(this);
    adsProvider = nullptr;
}

void BannerMechanism::ShowBanner() {
    if (bannerOnScreen || interstitialOnScreen) return;
    // Must come before the lines below: it clears bannerShouldBeShowed, and it measures
    // cross-promotion time against the old timer.
    HideBanner(true);
    bannerShouldBeShowed = true;
    ReadRefreshTime();
    timerRunning = true;
    timer = Pelmora::Time::RealNow();
    ReadInterval();

    // With an interval of 3, counts 0, 3 and 6 go to cross-promotion, so the very first banner
    // does too. The test for a positive interval also keeps the remainder from dividing by zero.
    if (interval > 0 && count % interval == 0) return ShowCrossPromoBanner();
    if (!adsProvider) return;
    adsProvider->ShowBanner();
    bannerOnScreen = true;
    ++count;
}

void BannerMechanism::ShowCrossPromoBanner() {
    qarroOnScreen = true;
    if (!currentlyDisplayedCrossPromoBanner) {
        if (const auto crossPromo = Ambrel::Core::GetService<Ambrel::CrossPromo::CrossPromoService>()) {
            currentlyDisplayedCrossPromoBanner = crossPromo->GetAd(Ambrel::CrossPromo::AdUnit::Banner);
        }
    }
    if (currentlyDisplayedCrossPromoBanner) {
        // HideBanner drops this subscription again, so showing a held ad repeatedly does not stack
        // up handlers.
        currentlyDisplayedCrossPromoBanner->Shown.Subscribe(this, [this] { BannerShown.Raise(); });
        currentlyDisplayedCrossPromoBanner->Show();
    }
    if (adsProvider) adsProvider->HideBanner();
    bannerOnScreen = true;
    ++count;
}

void BannerMechanism::HideBanner(bool userAction) {
    // Adds up over several showings, before the flag is cleared. With a refresh time of 20,
    // showings of 12 and 9 seconds make 21, and the ad is destroyed instead of kept.
    if (qarroOnScreen) qarroBannerTime += Pelmora::Time::RealNow() - timer;
    if (userAction) bannerShouldBeShowed = false;
    qarroOnScreen = bannerOnScreen = timerRunning = false;
    // This copy keeps the ad alive after the member is cleared, until Destroy has run.
    if (const auto held = currentlyDisplayedCrossPromoBanner) {
        held->Shown.Unsubscribe(this);
        if (qarroBannerTime > refreshTimer) {
            // Worn out: the next cross-promotion turn fetches a fresh one.
            currentlyDisplayedCrossPromoBanner = nullptr;
            qarroBannerTime = 0;
            held->Destroy();
        } else {
            held->Hide();
        }
    }
    if (adsProvider) adsProvider->HideBanner();
}

void BannerMechanism::FullscreenAdShowed() {
    interstitialOnScreen = true;
    if (bannerOnScreen) HideBanner(false);
}

void BannerMechanism::AfterFullscreenAd() {
    // Cleared first, because ShowBanner returns at once while it is set.
    interstitialOnScreen = false;
    if (bannerShouldBeShowed && !bannerOnScreen) ShowBanner();
}

void BannerMechanism::ReloadBanners() {
    // An interval of 0 means no rotation: the current banner stays up.
    if (interval == 0) return;
    HideBanner(false);
    ShowBanner();
}

void BannerMechanism::CatchBanner() {
    if (qarroOnScreen && adsProvider) adsProvider->HideBanner();
}

void BannerMechanism::SetAdsProvider(Fennick::HyperCasual::IAdsProvider* provider) {
    if (adsProvider) adsProvider->BannerShowEvent.Unsubscribe(this);
    adsProvider = provider;
    if (adsProvider) adsProvider->BannerShowEvent.Subscribe(this, &BannerMechanism::CatchBanner);
}

void BannerMechanism::OnFrame() {
    if (timerRunning && Pelmora::Time::RealNow() - timer > refreshTimer) ReloadBanners();
}

// Text that is no number keeps the previous time, or gives the default if none was read yet, since
// zero is replaced at the end.
void BannerMechanism::ReadRefreshTime() {
    const std::string value = Vantor::GetRemoteParameter("BannerRefreshTime");
    if (value.empty()) {
        refreshTimer = defaultRefreshTime;
        return;
    }
    if (const std::optional<double> parsed = Pelmora::ParseDouble(value)) {
        refreshTimer = static_cast<float>(*parsed);
    } else {
        Ambrel::Log::Warning(std::string("qarro banner time refresh parse error: ") + "not a number: " + value);
    }
    if (refreshTimer == 0) refreshTimer = defaultRefreshTime;
}

// Unlike the refresh time, an unreadable value is not bridged by the earlier one: it gives 0,
// which turns cross-promotion and rotation off.
void BannerMechanism::ReadInterval() {
    const std::string value = Vantor::GetRemoteParameter("QarroBannerInterval");
    if (value.empty()) {
        interval = 0;
        return;
    }
    const std::optional<int> parsed = Pelmora::ParseInt(value);
    if (!parsed) Ambrel::Log::Warning(std::string("qzv banner config parse error: ") + "not an integer: " + value);
    interval = parsed.value_or(0);
}
