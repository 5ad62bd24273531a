/*
 * Runs the same scenarios over several ads providers and checks the events they report for videos,
 * interstitials and banners, with failed loads and retries among them. A typical test starts the
 * provider, lets its first loads finish, asks for an ad and runs some frames before it reads the
 * recorded entries. Where the mediation providers and the Huawei service behave differently,
 * IsMediation picks the expected value. The tests at the end work without a started provider: they
 * check values computed from stored settings, and which provider is created.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/io/StoredSettings.h"
#include "engine/scene/Scenes.h"
#include "sdk/ads/AdsProviders.h"
#include "sdk/ads/HuaweiAdsService.h"
#include "sdk/ads/IronSourceProvider.h"
#include "sdk/ads/MoPubProvider.h"

namespace Pelmora {
namespace {

using namespace Fennick::HyperCasual;

constexpr const char* closeButton = "buttonCloseAd";
constexpr const char* clickButton = "buttonClickAd";
constexpr float loadTime = 2;        // seconds: enough for every provider's first loads
constexpr float videoLength = 3.2f;  // seconds: a test video played to its end

class AdsProviderTest : public AdsFixture {
protected:
    // The Huawei service reports its ad unit ids, which are not set here, in place of placements.
    std::string Placement(const char* placement) const { return IsMediation() ? placement : ""; }
    // For "coins" a mediation provider gives "VideoDisplay(coins,true)" and the Huawei service
    // "VideoDisplay(,true)", as its placement is empty.
    std::string Display(const char* placement) const { return "VideoDisplay(" + Placement(placement) + ",true)"; }
    std::string Fail(const char* placement) const { return "VideoFail(" + Placement(placement) + ",true)"; }
    // Any mediation tag other than "MP" means IronSource, the empty one included. The Huawei
    // service names no network, so its banner click is recorded as "ClickOnBanner()".
    std::string Network() const {
        if (!IsMediation()) return "";
        return GetParam().mediationTag == "MP" ? "MoPub" : "IronSource";
    }
};

TEST_P(AdsProviderTest, RewardedVideoWatchedToTheEndRewardsAroundItsClose) {
    Start();
    RunSeconds(loadTime);
    ASSERT_TRUE(provider->IsVideoAvailable("coins"));

    provider->ShowVideo("coins");
    EXPECT_FALSE(Raised(Display("coins"))) << "answers come in a later frame";
    RunFrames(3);
    EXPECT_EQ(Count(Display("coins")), 1);
    // Tells whether a video is on show now, not whether one ever was: it is true here and false
    // again after the close.
    EXPECT_TRUE(provider->IsVideoShowed());

    RunSeconds(videoLength);
    ASSERT_TRUE(Tap(closeButton));
    // The two waits stand on either side of the one-second delay: at 0.8 s a mediation provider
    // must not have rewarded yet, and at 0.8 + 0.4 = 1.2 s it must have.
    RunSeconds(0.8f);
    // The mediation providers wait a second of real time after the close; the Huawei network rewards at once.
    EXPECT_EQ(Raised("VideoSuccess(true)"), !IsMediation());
    RunSeconds(0.4f);
    EXPECT_EQ(Count("VideoSuccess(true)"), 1);
    EXPECT_FALSE(Raised("VideoCanceled(true)"));
    EXPECT_FALSE(provider->IsVideoShowed());
    if (IsMediation()) {
        EXPECT_EQ(StoredSettings::GetInt(MediationProvider::showedVideoKey), 1);
    }
}

TEST_P(AdsProviderTest, RewardedVideoClosedEarlyIsCanceledAndTheNextOneLoads) {
    Start();
    RunSeconds(loadTime);
    provider->ShowVideo("coins");
    // One second is well short of videoLength, so the close below comes too early for a reward.
    RunSeconds(1);
    ASSERT_TRUE(Tap(closeButton));
    // Longer than the second a mediation provider waits after a close, so a wrong reward would be
    // in the list by now.
    RunSeconds(1.5f);

    EXPECT_EQ(Count("VideoCanceled(true)"), 1);
    EXPECT_FALSE(Raised("VideoSuccess(true)"));
    if (IsMediation()) {
        EXPECT_EQ(StoredSettings::GetInt(MediationProvider::canceledVideoKey), 1);
    }
    RunSeconds(loadTime);
    EXPECT_TRUE(provider->IsVideoAvailable("coins"));
}

TEST_P(AdsProviderTest, InterstitialShowsClosesAndIsLoadedAgain) {
    Start();
    RunSeconds(loadTime);
    ASSERT_TRUE(Raised("InterstitialCached"));
    ASSERT_TRUE(provider->IsInterstitialReady("level_end"));

    provider->ShowAdWithLocation("level_end");
    RunFrames(3);
    EXPECT_TRUE(Raised("InterstitialDisplay(" + Placement("level_end") + ")"));
    // The click must leave the ad open: the close button can still be tapped after it, and EndOfAd
    // is counted once.
    ASSERT_TRUE(Tap(clickButton));
    ASSERT_TRUE(Tap(closeButton));
    RunFrames(3);
    EXPECT_TRUE(Raised("InterstitialClicked"));
    EXPECT_EQ(Count("EndOfAd"), 1);
    EXPECT_EQ(Scenes::Find(closeButton), nullptr);

    RunSeconds(loadTime);
    EXPECT_TRUE(provider->IsInterstitialReady("level_end"));
}

TEST_P(AdsProviderTest, BannerShowsIsClickedAndHides) {
    Start();
    RunSeconds(loadTime);
    provider->ShowBanner();
    RunSeconds(1);
    EXPECT_TRUE(Raised("BannerShow"));
    ASSERT_NE(Scenes::Find("Test banner"), nullptr);
    ASSERT_TRUE(Tap(clickButton));
    RunFrames(3);
    EXPECT_TRUE(Raised("ClickOnBanner(" + Network() + ")"));

    provider->HideBanner();
    EXPECT_FALSE(Raised("BannerHide")) << "the hide is told a frame later";
    RunFrames(3);
    EXPECT_EQ(Count("BannerHide"), 1);
    EXPECT_EQ(Scenes::Find("Test banner"), nullptr);
}

TEST_P(AdsProviderTest, ABannerHiddenWhileItLoads) {
    Start();
    RunSeconds(loadTime);
    provider->ShowBanner();
    // No frame runs between the two calls, so the banner is still loading when it is hidden.
    provider->HideBanner();
    RunSeconds(1);
    // The mediation providers hide it as it arrives and say so a frame later; the Huawei service shows what loads.
    EXPECT_EQ(Scenes::Find("Test banner") != nullptr, !IsMediation());
    EXPECT_EQ(Count("BannerHide"), IsMediation() ? 1 : 0);
}

TEST_P(AdsProviderTest, WithoutFillNothingLoadsAndAVideoFailsAFrameLater) {
    Start(R"({"adsFill": false})");
    RunSeconds(loadTime);
    EXPECT_TRUE(Raised("VideoCachedFail"));
    EXPECT_TRUE(Raised("InterstitialCachedFail"));
    EXPECT_FALSE(provider->IsVideoAvailable("coins"));
    EXPECT_FALSE(provider->IsInterstitialReady("level_end"));

    provider->ShowVideo("coins");
    // Only the mediation providers are held to silence inside the call. For the Huawei service it
    // is enough here that the failure has come exactly once after two frames.
    if (IsMediation()) {
        EXPECT_FALSE(Raised(Fail("coins")));
    }
    RunFrames(2);
    EXPECT_EQ(Count(Fail("coins")), 1);
    EXPECT_EQ(Scenes::Find(closeButton), nullptr);
}

TEST_P(AdsProviderTest, AVideoThatFailsToPlayIsNotCountedAsShown) {
    Start();
    RunSeconds(loadTime);
    ASSERT_TRUE(provider->IsVideoAvailable("coins"));
    // Written after the video has loaded, so that the load succeeds and the playing fails. This
    // relies on the test ads reading the file again at show time.
    WriteDevice(R"({"adsFail": true})");

    provider->ShowVideo("coins");
    RunFrames(4);
    EXPECT_EQ(Count(Fail("coins")), 1);
    EXPECT_FALSE(Raised(Display("coins")));
    EXPECT_FALSE(provider->IsVideoShowed());
    // A failed video must stay out of the showed count, because the cancel share is worked out
    // from it.
    EXPECT_EQ(StoredSettings::GetInt(MediationProvider::showedVideoKey), 0);
}

TEST_P(AdsProviderTest, LateAnswersArriveAfterTheDelay) {
    Start(R"({"adsDelay": 2.5})");
    // With a delay of 2.5 s nothing has arrived at 1.5 s, and the video is there by 1.5 + 2 = 3.5
    // s.
    RunSeconds(1.5f);
    EXPECT_FALSE(provider->IsVideoAvailable("coins"));
    RunSeconds(2);
    EXPECT_TRUE(provider->IsVideoAvailable("coins"));
}

// Failed loads in a row, counted at moments after the start: MoPub retries interstitials after 0, 2, 4 … seconds,
// the Huawei service videos after 1, 2, 4 …, and IronSource leaves the next try to the next ready check.
TEST_P(AdsProviderTest, FailedLoadsAreRetriedAfterGrowingWaits) {
    struct Moment {
        float at;  // seconds since the start
        int failures;
    };
    // Counts the kind of load whose retries are timed: interstitials for mediation, videos for the
    // Huawei service.
    const std::string counted = IsMediation() ? "InterstitialCachedFail" : "VideoCachedFail";
    std::vector<Moment> moments;
    if (!IsMediation()) {
        // If the first failure comes at 0.5 s, waits of 1, 2 and 4 s put the next ones near 1.5,
        // 3.5 and 7.5 s, which gives 2 by 2 s, 3 by 4 s and 4 by 8 s.
        moments = {{0.4f, 0}, {1.0f, 1}, {2.0f, 2}, {4.0f, 3}, {8.0f, 4}};
    } else if (GetParam().mediationTag == "MP") {
        // The first retry has no wait, so two failures are in by 0.5 s. The third follows the 2 s
        // wait, and the fourth comes just after 2 + 4 = 6 s, hence still 3 at 6.0 and 4 at 7.0.
        moments = {{0.5f, 2}, {1.9f, 2}, {2.5f, 3}, {6.0f, 3}, {7.0f, 4}};
    } else {
        // Nothing in this test asks whether an ad is ready, so the count stays at 1 for the whole
        // ten seconds.
        moments = {{0.5f, 1}, {10.0f, 1}};
    }
    Start(R"({"adsFill": false})");
    float now = 0;
    for (const Moment& moment : moments) {
        // The moments are measured from the start while RunSeconds takes a length, so just the
        // difference is run: from 2.5 to 6.0 that is 3.5 s.
        RunSeconds(moment.at - now);
        now = moment.at;
        EXPECT_EQ(Count(counted), moment.failures) << "after " << moment.at << " s";
    }
}

const ProviderCase providerCases[] = {
    {"MoPub", "MP"},
    {"IronSource", ""},
    {"Huawei", "", true},
};
INSTANTIATE_TEST_SUITE_P(Providers, AdsProviderTest, ::testing::ValuesIn(providerCases), PrintCase);

class IronSourceSegmentTest : public EngineTest {};

TEST_F(IronSourceSegmentTest, TheCancelShareComesFromTheStoredCounts) {
    struct Case {
        int showed, canceled;
        float percent;
    };
    // 3 canceled of 10 showed is 30 percent. With nothing showed the share is 0, which avoids a
    // division by zero even when 2 are stored as canceled, and 5 of 3 is held at 100.
    for (const Case& test : {Case{10, 3, 30}, Case{0, 0, 0}, Case{4, 0, 0}, Case{0, 2, 0}, Case{3, 5, 100}}) {
        StoredSettings::SetInt(MediationProvider::showedVideoKey, test.showed);
        StoredSettings::SetInt(MediationProvider::canceledVideoKey, test.canceled);
        EXPECT_FLOAT_EQ(IronSourceProvider::GetVideoCancelPercent(), test.percent)
            << test.showed << " " << test.canceled;
    }
}

TEST_F(IronSourceSegmentTest, TheSegmentTellsTheVersionAndTheCleanedAdSource) {
    auto segment = IronSourceProvider::SegmentProperties();
    EXPECT_EQ(segment["VantorVersion"], "1dot21dot2");
    EXPECT_EQ(segment["CancelPercent"], "0");
    EXPECT_FALSE(segment.contains("AdSource")) << "only once an attribution client has stored one";

    // The hyphen, the underscore and the space are dropped and the letters stay. Before a source
    // is stored, the key is missing altogether and not merely empty.
    StoredSettings::SetText("VANTOR_ad_source", "google-ads_uac campaign");
    segment = IronSourceProvider::SegmentProperties();
    EXPECT_EQ(segment["AdSource"], "googleadsuaccampaign");
}

class AdsProviderChoiceTest : public EngineTest {};

TEST_F(AdsProviderChoiceTest, TheStoreAndMediationTagChooseTheProvider) {
    struct Case {
        const char* tag;
        bool huawei;
        const char* childName;  // none for the Huawei service, a plain object
    };
    // The tag is compared with its case, so "mp" falls to IronSource like any other tag. The
    // Huawei store outweighs the tag: "MP" still gives the Huawei service there.
    for (const Case& test : {Case{"MP", false, "MoPubProvider"}, Case{"", false, "IronSourceProvider"},
                             Case{"IS", false, "IronSourceProvider"}, Case{"mp", false, "IronSourceProvider"},
                             Case{"MP", true, nullptr}}) {
        SCOPED_TRACE(std::string(test.tag) + (test.huawei ? " on the Huawei store" : ""));
        SceneObject& facade = SceneObject::Create("Vantor");
        std::unique_ptr<IAdsProvider> keeper;
        IAdsProvider& chosen = CreateAdsProvider(facade, test.tag, test.huawei, keeper);
        if (!test.childName) {
            EXPECT_NE(dynamic_cast<HuaweiAdsService*>(&chosen), nullptr);
            // The service is no part of the scene, so the keeper has to own it.
            EXPECT_EQ(keeper.get(), &chosen);
            continue;
        }
        SceneObject* child = facade.FindBelow(test.childName);
        ASSERT_NE(child, nullptr);
        const bool moPub = std::string(test.childName) == "MoPubProvider";
        // Compares addresses, so the returned reference must be the very component on the child,
        // and a lookup of the other class must not lead to it.
        EXPECT_EQ(child->Find<MoPubProvider>() == &chosen, moPub);
        EXPECT_EQ(child->Find<IronSourceProvider>() == &chosen, !moPub);
        EXPECT_EQ(GetAdIds(test.tag).size(), moPub ? 3u : 1u);
        facade.Destroy();
    }
}

}  // namespace
}  // namespace Pelmora
