/*
 * Checks how interstitial requests are shared between an ads provider and cross-promotion. The
 * fixture brings up the service with one waterfall entry per game, waits until an interstitial is
 * available and only then creates the mechanism. A test then reads whose turn it was from two
 * traces: the provider's recorded calls and the count of failed shows.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "framework/crosspromo/CrossPromoFixture.h"
#include "platform/desktop/DesktopWebViews.h"
#include "sdk/InterstitialMechanism.h"
#include "sdk/SdkFixture.h"

namespace Ambrel::CrossPromo {
namespace {

using Fennick::HyperCasual::InterstitialMechanism;
using Fennick::HyperCasual::RecordingProvider;

// The interstitial mechanism against a real cross-promotion service whose interstitial waterfall holds creatives
// served on loopback. A desktop's web view answers every show as failed, which is enough to see whose turn it was.
class CrossPromoPacingTest : public CrossPromoTest {
protected:
    // The queues are served before the service starts, and the mechanism is initialized last, once
    // it has its provider and its failure listener.
    void StartWithInterstitials(const std::vector<std::string>& games) {
        Pelmora::Desktop::RegisterDesktopWebViews();
        ServeQueues(games);
        CrossPromoService& service = Start();
        std::vector<WaterfallEntry> entries;
        for (const auto& game : games) {
            // Game "a" becomes "com.game.a", and its one picture serves as both the video asset
            // and the creation id.
            entries.push_back({.internalId = "com.game." + game,
                               .targetPlacement = "default",
                               .hostAssetUrl = server.Url("/test/banner.html"),
                               .contentAssetsUrl = {{"video", server.Url("/b/" + game + ".png")}},
                               .clickUrl = server.Url("/click/" + game),
                               .displayName = "Game " + game,
                               .creationId = server.Url("/b/" + game + ".png"),
                               .mediaType = "game"});
        }
        // Availability does not have to follow at once, so the helper runs until the service
        // reports it.
        service.GetAdUnitController(AdUnit::Interstitial)->SetWaterfallsData(entries);
        ASSERT_TRUE(RunUntil([&] { return service.IsAdAvailable(AdUnit::Interstitial); }));

        interstitials = &Pelmora::SceneObject::Create("Interstitials").Add<InterstitialMechanism>();
        interstitials->SetAdsProvider(&provider);
        interstitials->InterstitialFailEvent.Subscribe([this] { ++failures; });
        interstitials->Initialize();
        ASSERT_EQ(interstitials->CpInterstitialInterval(), 3) << "the shipped interval";
    }

    RecordingProvider provider;
    InterstitialMechanism* interstitials = nullptr;
    int failures = 0;
};

TEST_F(CrossPromoPacingTest, EveryThirdInterstitialIsCrossPromotionWhileBothSidesHaveOne) {
    StartWithInterstitials({"a", "b", "c"});
    provider.interstitialReady = true;
    std::string turns;
    for (int request = 0; request < 6; ++request) {
        // A turn is 'P' if this count rises during the call and 'C' if it stays the same.
        const int shownByProvider = provider.Count("ShowAd(level_end)");
        interstitials->ShowInterstitial("level_end");
        turns += provider.Count("ShowAd(level_end)") > shownByProvider ? 'P' : 'C';
        RunFrames(2);
    }
    // With an interval of 3, requests 3 and 6 go to cross-promotion, which also gives the two
    // failures awaited below.
    EXPECT_EQ(turns, "PPCPPC");
    EXPECT_TRUE(RunUntil([&] { return failures == 2; }, 5)) << "each cross-promotion show failed on a desktop";
}

// The first request would be the provider's by the interval, as the test above shows, yet it goes
// to cross-promotion here.
TEST_F(CrossPromoPacingTest, CrossPromotionFillsInWhenTheProviderHasNothing) {
    StartWithInterstitials({"a", "b"});
    provider.interstitialReady = false;
    EXPECT_TRUE(interstitials->IsInterstitialReady("level_end")) << "a cross-promotion interstitial is held";
    interstitials->ShowInterstitial("level_end");
    EXPECT_EQ(provider.Count("ShowAd(level_end)"), 0);
    EXPECT_TRUE(RunUntil([&] { return failures == 1; }, 5));
}

}  // namespace
}  // namespace Ambrel::CrossPromo
