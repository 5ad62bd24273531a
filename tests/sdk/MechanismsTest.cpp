/*
 * Checks the interstitial and banner mechanisms through the calls they make on a recording
 * provider and the events they raise. Both sit on one scene object and share that provider. Tests
 * steer them by setting the provider's readiness or raising events, then compare call counts,
 * event counts and the banner's visibility.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/scene/SceneObject.h"
#include "sdk/BannerMechanism.h"
#include "sdk/InterstitialMechanism.h"
#include "sdk/Vantor.h"

namespace Fennick::HyperCasual {
namespace {

// The two mechanisms over a provider that writes down what it is asked, with no cross-promotion service.
class MechanismsTest : public SdkTest {
protected:
    // Initialize is left out here, so a test that depends on the cross-promotion interval has to
    // call it itself.
    void SetUp() override {
        StartCore();
        Pelmora::SceneObject& object = Pelmora::SceneObject::Create("Mechanisms");
        interstitials = &object.Add<InterstitialMechanism>();
        banners = &object.Add<BannerMechanism>();
        interstitials->SetAdsProvider(&provider);
        banners->SetAdsProvider(&provider);
        interstitials->InterstitialFailEvent.Subscribe([this] { ++failures; });
        interstitials->InterstitialCloseEvent.Subscribe([this] { ++closes; });
    }

    RecordingProvider provider;
    InterstitialMechanism* interstitials = nullptr;
    BannerMechanism* banners = nullptr;
    int failures = 0;
    int closes = 0;
};

TEST_F(MechanismsTest, InterstitialComesFromTheProviderOrFailsAFrameLater) {
    provider.interstitialReady = true;
    EXPECT_TRUE(interstitials->IsInterstitialReady("level_end"));
    interstitials->ShowInterstitial("level_end");
    EXPECT_EQ(provider.Count("ShowAd(level_end)"), 1);
    // The provider's end of an ad reaches listeners as the mechanism's close event, within the
    // same call.
    provider.EndOfAdEvent.Raise();
    EXPECT_EQ(closes, 1);

    provider.interstitialReady = false;
    EXPECT_FALSE(interstitials->IsInterstitialReady("level_end"));
    interstitials->ShowInterstitial("level_end");
    EXPECT_EQ(failures, 0) << "never inside the call";
    RunFrames(1);
    EXPECT_EQ(failures, 1);
    // Still 1 from the first show: a provider that is not ready is not asked to show.
    EXPECT_EQ(provider.Count("ShowAd(level_end)"), 1);

    // Unlike the refusal above, a failure the provider reports is passed on at once, taking the
    // count from 1 to 2 without another frame.
    provider.AdFailEvent.Raise();
    EXPECT_EQ(failures, 2) << "a shown interstitial that failed";
}

TEST_F(MechanismsTest, ProviderServesEveryTurnWhileCrossPromotionHasNothing) {
    // The shipped interval asks every third interstitial of cross-promotion, which has nothing here.
    ASSERT_EQ(interstitials->CpInterstitialInterval(), -1);
    // Initialize moves the interval from -1 to the shipped 3.
    interstitials->Initialize();
    ASSERT_EQ(interstitials->CpInterstitialInterval(), 3);
    provider.interstitialReady = true;
    // Turn 3 would be cross-promotion's, but it falls back to the provider, so all five are
    // counted there.
    for (int turn = 0; turn < 5; ++turn) interstitials->ShowInterstitial("level_end");
    EXPECT_EQ(provider.Count("ShowAd(level_end)"), 5);
    // A failed request is reported a frame late, so the check for no failures needs this frame to
    // mean anything.
    RunFrames(1);
    EXPECT_EQ(failures, 0);
}

TEST_F(MechanismsTest, BannerHidesAroundFullscreenAdsAndComesBackOnlyWhenStillWanted) {
    banners->ShowBanner();
    EXPECT_TRUE(banners->IsBannerOnScreen());
    EXPECT_EQ(provider.Count("ShowBanner"), 1);
    EXPECT_EQ(banners->RefreshTime(), BannerMechanism::defaultRefreshTime);

    struct Case {
        const char* name;
        Pelmora::Event<>* end;
    };
    // Whichever way the full-screen ad ends, the banner has to return. Each pass leaves it on
    // screen, ready for the next ending.
    for (const Case& ending :
         {Case{"closed", &Vantor::InterstitialCloseEvent}, Case{"failed", &Vantor::InterstitialFailEvent},
          Case{"rewarded", &Vantor::VideoSuccessEvent}, Case{"cancelled", &Vantor::VideoCancelEvent},
          Case{"video failed", &Vantor::VideoFailEvent}}) {
        SCOPED_TRACE(ending.name);
        // The count grows by one per ending, so it is compared with its value at the start of the
        // pass.
        const int shows = provider.Count("ShowBanner");
        banners->FullscreenAdShowed();
        EXPECT_FALSE(banners->IsBannerOnScreen());
        banners->ShowBanner();
        EXPECT_FALSE(banners->IsBannerOnScreen()) << "not over a full-screen ad";
        ending.end->Raise();
        EXPECT_TRUE(banners->IsBannerOnScreen());
        EXPECT_EQ(provider.Count("ShowBanner"), shows + 1);
    }

    // After this hide, the end of an ad must not bring the banner back, although the same event
    // did so in the loop.
    banners->HideBanner(true);
    banners->FullscreenAdShowed();
    Vantor::InterstitialCloseEvent.Raise();
    EXPECT_FALSE(banners->IsBannerOnScreen()) << "a hide the user asked for holds";
}

// Showing without a provider must leave the banner off screen, and setting one later allows a
// normal show.
TEST_F(MechanismsTest, BannerWithoutRotationStaysUpAndWithoutProviderCountsNothing) {
    banners->SetAdsProvider(nullptr);
    banners->ShowBanner();
    EXPECT_FALSE(banners->IsBannerOnScreen());

    banners->SetAdsProvider(&provider);
    banners->ShowBanner();
    ASSERT_TRUE(banners->IsBannerOnScreen());
    EXPECT_EQ(banners->Interval(), 0);
    // Runs one second past the default refresh time, so a rotation at that time would have raised
    // the count above 1.
    RunSeconds(BannerMechanism::defaultRefreshTime + 1);
    EXPECT_EQ(provider.Count("ShowBanner"), 1) << "no rotation with interval 0";
    EXPECT_TRUE(banners->IsBannerOnScreen());
}

}  // namespace
}  // namespace Fennick::HyperCasual
