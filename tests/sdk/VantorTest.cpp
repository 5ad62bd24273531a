/*
 * Checks the Vantor facade from its start to the showing of ads: the single start, the consent
 * gate, the stored flags, review mode, and how banners and interstitials share the screen. Most
 * tests start Core and the facade, then run frames, because the results arrive later than the
 * calls. Consent is answered before the facade starts in some tests and after it in others, and
 * both orders must lead to a provider. A non-null AdsProvider() is the sign that the gated start
 * has happened, and adsStarts counts how often it was announced.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/io/StoredSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "sdk/BannerMechanism.h"
#include "sdk/InterstitialMechanism.h"
#include "sdk/Vantor.h"
#include "sdk/ads/IronSourceProvider.h"

namespace Fennick::HyperCasual {
namespace {

constexpr float adsStartTime = 0.5f;  // seconds: the ads start waits a frame once attribution has begun

// Uses Instance() without a null check, so StartVantor must have run first.
bool ProviderExists() {
    return Vantor::Instance()->AdsProvider() != nullptr;
}

class VantorTest : public SdkTest {
protected:
    void SetUp() override {
        // Subscribed before the test body runs, so no start made by the test can be missed.
        Vantor::InitializationStartEvent.Subscribe([this] { ++adsStarts; });
    }
    int adsStarts = 0;
};

TEST_F(VantorTest, StartsOnceWithItsObjectTreeAndThePropertyList) {
    StartCore();
    Vantor::StartVantor();
    Vantor* facade = Vantor::Instance();
    ASSERT_NE(facade, nullptr);
    // A repeated start must keep the first object, which the pointer comparison below shows.
    Vantor::StartVantor();
    EXPECT_EQ(Vantor::Instance(), facade);

    EXPECT_NE(Pelmora::Scenes::Find("InterstitialMechanism"), nullptr);
    EXPECT_NE(Pelmora::Scenes::Find("BannerMechanism"), nullptr);
    EXPECT_NE(BannerMechanism::Instance(), nullptr);
    // The shipped list holds placeholders, never a real key, and leaves test ads on.
    EXPECT_EQ(Vantor::GetLocalParameter("HUAWEI_ADS_TEST_MODE"), "true");
    // The interval is checked in two forms: as text from the parameter list here, and as the
    // number 3 from the interstitial mechanism below. A key that is not in the list reads as empty
    // text.
    EXPECT_EQ(Vantor::GetParameter("QarroInterstitialInterval"), "3");
    EXPECT_EQ(Vantor::GetLocalParameter("no such key"), "");
    EXPECT_EQ(facade->Interstitials()->CpInterstitialInterval(), 3);
}

// Each case is a process of its own: the facade lives once per process.
class VantorGateTest : public VantorTest, public ::testing::WithParamInterface<ConsentStatus> {};

// The privacy policy answer alone must not open the gate. Two seconds is four times adsStartTime,
// so a missing provider at that point is not just a late one.
TEST_P(VantorGateTest, NothingGatedStartsBeforeTheAnalyticsAnswer) {
    StartCore();
    Vantor::StartVantor();
    Answer(ConsentType::PrivacyPolicy, ConsentStatus::Granted);
    RunSeconds(2);
    EXPECT_FALSE(ProviderExists());
    EXPECT_FALSE(Vantor::InitializationComplete());
    EXPECT_EQ(adsStarts, 0);

    // Runs with Granted and with Denied, and both must start the provider: what opens the gate is
    // that the question was answered, not how.
    Answer(ConsentType::Analytics, GetParam());
    RunSeconds(adsStartTime);
    EXPECT_TRUE(ProviderExists());
    EXPECT_NE(Pelmora::Scenes::Find("IronSourceProvider"), nullptr) << "the shipped mediation is IronSource";
    EXPECT_EQ(adsStarts, 1);

    // Later consent changes run the gates again but start nothing twice.
    Answer(ConsentType::AdvertisingIdentifier, ConsentStatus::Granted);
    // Waits as long as the first start was given, so a second one would have shown up in the
    // count.
    RunSeconds(adsStartTime);
    EXPECT_EQ(adsStarts, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, VantorGateTest, ::testing::Values(ConsentStatus::Granted, ConsentStatus::Denied),
                         [](const auto& info) { return info.param == ConsentStatus::Granted ? "Granted" : "Denied"; });

TEST_F(VantorTest, AConsentServiceThatArrivesLateIsTakenUpAndItsAnswersStartTheAds) {
    // Written straight to the map, since Answer would need a service that does not exist yet. No
    // change event announces it, so the facade has to read the status itself when the service
    // appears.
    AnsweredConsent::statuses[ConsentType::Analytics] = ConsentStatus::Granted;
    Vantor::StartVantor();  // before the framework has any service
    RunSeconds(1);
    EXPECT_FALSE(ProviderExists());

    StartCore();
    RunSeconds(adsStartTime);
    EXPECT_TRUE(ProviderExists()) << "the answer given before was read once the service arrived";
    EXPECT_EQ(adsStarts, 1);
}

TEST_F(VantorTest, WithoutAnyServiceTheFacadeRunsAndAnswersSafely) {
    StartCore(false);
    Vantor::StartVantor();
    RunSeconds(2);
    EXPECT_FALSE(ProviderExists());
    // With no provider the readiness query answers false, and the calls after it only have to
    // return.
    EXPECT_FALSE(Vantor::IsRewardedReady("Multiplier"));
    Vantor::ShowRewarded("Multiplier");
    Vantor::ShowBanner();
    Vantor::HideBanner();
    Vantor::StartCachingInterstitial();
    int failures = 0;
    // Subscribed before the request, so a failure raised inside the call would be counted and
    // break the first check. The second check wants exactly one failure after two frames.
    Vantor::InterstitialFailEvent.Subscribe([&] { ++failures; });
    Vantor::ShowInterstitial("level_end");
    EXPECT_EQ(failures, 0) << "never inside the call";
    RunFrames(2);
    EXPECT_EQ(failures, 1) << "a request with nothing to show is answered, before the ads have started too";
}

// One stored state and what the facade should make of it. The first two numbers are written before
// the start, the two expectations are read after it, and the name becomes the test's suffix.
struct StoredFlags {
    const char* name;
    int firstSession;  // stored before the start; -1 for nothing stored
    int noAds;
    bool expectFirstSession;
    bool expectNoAds;
};

class VantorStoredFlagsTest : public VantorTest, public ::testing::WithParamInterface<StoredFlags> {};

TEST_P(VantorStoredFlagsTest, StartReadsTheStoredFlagsAndEndsTheFirstSession) {
    const StoredFlags& flags = GetParam();
    // A negative value leaves the key unwritten, so the facade meets a missing key and not a
    // stored number. Both keys must be in place before StartVantor, which reads them.
    if (flags.firstSession >= 0) Pelmora::StoredSettings::SetInt(Vantor::firstSessionKey, flags.firstSession);
    if (flags.noAds >= 0) Pelmora::StoredSettings::SetInt(Vantor::noAdsKey, flags.noAds);
    StartCore();
    Vantor::StartVantor();
    EXPECT_EQ(Vantor::Instance()->IsFirstSession(), flags.expectFirstSession);
    EXPECT_EQ(Vantor::Instance()->IsNoAds(), flags.expectNoAds);
    // The default of 1 makes a missing key fail here, so the check passes only if the start has
    // stored 0.
    EXPECT_EQ(Pelmora::StoredSettings::GetInt(Vantor::firstSessionKey, 1), 0);

    Vantor::DisableAds(true);
    EXPECT_TRUE(Vantor::Instance()->IsNoAds());
    EXPECT_EQ(Pelmora::StoredSettings::GetInt(Vantor::noAdsKey), 1);
}

// Just a stored 1 counts as ads bought away: the last row stores 2 and still expects false. A
// stored first-session value of 1 reads the same as a missing one.
INSTANTIATE_TEST_SUITE_P(Flags, VantorStoredFlagsTest,
                         ::testing::Values(StoredFlags{"FreshInstall", -1, -1, true, false},
                                           StoredFlags{"LaterRun", 0, -1, false, false},
                                           StoredFlags{"AdsBoughtAway", 0, 1, false, true},
                                           StoredFlags{"OtherNoAdsValue", 1, 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VantorTest, InterstitialsAndBannersStayOffOnceAdsAreBoughtAwayButVideosStillShow) {
    StartCore();
    Answer(ConsentType::Analytics, ConsentStatus::Granted);
    Vantor::StartVantor();
    RunSeconds(3);
    ASSERT_TRUE(ProviderExists());
    // Called once the provider is running, so the flag has to take effect on ads that have already
    // started.
    Vantor::DisableAds(false);

    int interstitialEvents = 0;
    // Both events feed one counter, because a request made after ads are bought away must be
    // dropped without a word. That differs from a request without a provider, which is answered
    // with a failure.
    for (auto* event : {&Vantor::InterstitialFailEvent, &Vantor::InterstitialDisplayEvent}) {
        event->Subscribe([&] { ++interstitialEvents; });
    }
    Vantor::ShowInterstitial("level_end");
    Vantor::ShowBanner();
    RunSeconds(1);
    EXPECT_EQ(interstitialEvents, 0);
    EXPECT_FALSE(BannerMechanism::Instance()->IsBannerOnScreen());

    ASSERT_TRUE(Vantor::IsRewardedReady("Multiplier"));
    int displays = 0;
    Vantor::VideoDisplayEvent.Subscribe([&] { ++displays; });
    Vantor::ShowRewarded("Multiplier");
    RunSeconds(0.5f);
    EXPECT_EQ(displays, 1);
}

TEST_F(VantorTest, ReviewModeAsksForTheAdvertisingIdentifierOnceAndNotAfterARefusal) {
    // The test's consent service fails every question, which the facade writes down.
    constexpr const char* asked = "Error while showing popup";
    StartCore();
    Vantor::StartVantor();
    Vantor::SetReviewMode(false);
    RunFrames(2);
    EXPECT_EQ(LogCount(asked), 0);
    // The two calls in a row may lead to one question, even though that question fails. The logged
    // failures stand for the questions asked: 0 after SetReviewMode(false), then 1 after both
    // calls with true.
    Vantor::SetReviewMode(true);
    Vantor::SetReviewMode(true);
    RunFrames(2);
    EXPECT_EQ(LogCount(asked), 1);
}

TEST_F(VantorTest, ReviewModeLeavesARefusedAdvertisingIdentifierAlone) {
    // A stored refusal keeps the count at 0, where the unanswered status in the test before leads
    // to one question.
    AnsweredConsent::statuses[ConsentType::AdvertisingIdentifier] = ConsentStatus::Denied;
    StartCore();
    Vantor::StartVantor();
    Vantor::SetReviewMode(true);
    RunFrames(2);
    EXPECT_EQ(LogCount("Error while showing popup"), 0);
}

TEST_F(VantorTest, TheBannerStepsAsideForAnInterstitialOverTheTestAds) {
    StartCore();
    Answer(ConsentType::Analytics, ConsentStatus::Granted);
    Vantor::StartVantor();
    RunSeconds(3);
    ASSERT_TRUE(ProviderExists());
    int closes = 0;
    Vantor::InterstitialCloseEvent.Subscribe([&] { ++closes; });

    Vantor::ShowBanner();
    RunSeconds(1);
    BannerMechanism& banners = *BannerMechanism::Instance();
    ASSERT_TRUE(banners.IsBannerOnScreen());
    ASSERT_TRUE(Vantor::IsInterstitialReady("level_end"));
    Vantor::ShowInterstitial("level_end");
    // Checked with no frame in between, so the banner has to leave inside the ShowInterstitial
    // call itself.
    EXPECT_FALSE(banners.IsBannerOnScreen());
    RunSeconds(0.5f);

    Pelmora::SceneObject* close = Pelmora::Scenes::Find("buttonCloseAd");
    ASSERT_NE(close, nullptr) << "the test interstitial is on screen";
    // Raising the click event stands in for the user's tap. The banner must then come back without
    // another ShowBanner call.
    close->Find<Pelmora::Button>()->onClick.Raise();
    RunSeconds(0.5f);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(banners.IsBannerOnScreen()) << "the banner was still wanted";
}

}  // namespace
}  // namespace Fennick::HyperCasual
