/*
 * Tests the ads that live in a web view, banners and interstitials, on a desktop that answers
 * every attempt to show one with a failure. A successful show, a hide or a click is therefore
 * played by hand, through the communication proxy or by calling OnShown. The advertising
 * identifier is denied, which still lets the queues be requested, and Analytics is left
 * unanswered, which still lets an impression be sent. The desktop web views are registered in the
 * constructor, before a test calls Start.
 */
#include <gtest/gtest.h>

#include "CrossPromoFixture.h"
#include "framework/core/NativeProxyUtility.h"
#include "framework/crosspromo/WebViewControllers.h"
#include "platform/desktop/DesktopWebViews.h"

namespace Ambrel::CrossPromo {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

class WebViewAdTest : public CrossPromoTest {
protected:
    WebViewAdTest() {
        ScriptedConsent::statuses = {{ConsentType::AdvertisingIdentifier, ConsentStatus::Denied}};
        Pelmora::Desktop::RegisterDesktopWebViews();
    }

    // Interstitial creatives handed to their controller, as a source of them would.
    CrossPromoService& WithInterstitials() {
        // Serves the banner page and /b/a.png as well, which the interstitial below uses as its
        // host page and its content.
        ServeQueues({"a"});
        auto& service = Start();
        // The controller is taken from the running service, so this has to follow Start. The
        // sample queues hold banners and videos only, hence the data is handed over directly.
        service.GetAdUnitController(AdUnit::Interstitial)
            ->SetWaterfallsData({{.internalId = "com.game.a",
                                  .targetPlacement = "default",
                                  .hostAssetUrl = server.Url("/test/banner.html"),
                                  .contentAssetsUrl = {{"video", server.Url("/b/a.png")}},
                                  .clickUrl = server.Url("/click/a")}});
        EXPECT_TRUE(RunUntil([&] { return service.IsAdAvailable(AdUnit::Interstitial); }));
        return service;
    }
};

TEST_F(WebViewAdTest, EachBannerHasItsOwnIdAndItsCreativesLocalPath) {
    ServeQueues({"a"});
    auto& service = Start();
    ASSERT_TRUE(RunUntil([&] { return service.IsAdAvailable(AdUnit::Banner); }));
    const auto first = std::dynamic_pointer_cast<Banner>(service.GetAd(AdUnit::Banner));
    // No impression lies between the two calls, so both banners show the same creative and differ
    // in their identifiers.
    const auto second = std::dynamic_pointer_cast<Banner>(service.GetAd(AdUnit::Banner));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->Identifier(), second->Identifier());
    // The length of a UUID as text: 32 digits and 4 hyphens.
    EXPECT_EQ(first->Identifier().size(), 36u);
    const std::string contents = first->ContentsText();
    EXPECT_EQ(contents.find(R"({"$asset_path_0$":")"), 0u);
    EXPECT_EQ(contents.back(), '}');
    EXPECT_EQ(contents.find(','), std::string::npos) << "one member only";
    // Parsed and not cut out by hand, because slashes in the path may be escaped in the text. The
    // member's value is a local file, and reading it gives "png", the body served for /b/a.png.
    const auto tree = Serialization::Json::Json::GetPropertyTreeFromJson(contents);
    ASSERT_TRUE(tree);
    EXPECT_EQ(Pelmora::Files::Read(tree->GetValue("$asset_path_0$")), "png") << "the downloaded creative";
}

TEST_F(WebViewAdTest, ADesktopAnswersEveryShowAsFailedAndNothingIsReported) {
    ServeQueues({"a"});
    auto& service = Start();
    ASSERT_TRUE(RunUntil([&] { return service.IsAdAvailable(AdUnit::Banner); }));
    const auto banner = service.GetAd(AdUnit::Banner);
    int failed = 0, shown = 0;
    banner->ShowFailed.Subscribe([&] { ++failed; });
    banner->Shown.Subscribe([&] { ++shown; });
    banner->Show();
    // The failure comes back as a message, so frames are run before the counters are checked.
    RunFrames(2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(server.RequestCount("/api/event"), 0);
}

TEST_F(WebViewAdTest, ADestroyedAdRefusesToShow) {
    auto& service = WithInterstitials();
    ASSERT_TRUE(RunUntil([&] { return service.IsAdAvailable(AdUnit::Banner); }));
    for (const AdUnit unit : {AdUnit::Banner, AdUnit::Interstitial}) {
        const auto ad = service.GetAd(unit);
        ASSERT_TRUE(ad);
        ad->Destroy();
        EXPECT_THROW(ad->Show(), std::logic_error);
    }
    // Gives a native answer time to arrive. The desktop would have answered a show with a failure,
    // so its absence from the log means that the throw came before any native call.
    RunFrames(2);
    EXPECT_FALSE(Logged("Managed - OnBannerFailedToShow")) << "nothing native was asked to show";
}

TEST_F(WebViewAdTest, AnInterstitialLeavesWhenHiddenAndLaterMessagesAreLogged) {
    auto& service = WithInterstitials();
    const auto ad = std::dynamic_pointer_cast<Interstitial>(service.GetAd(AdUnit::Interstitial));
    ASSERT_TRUE(ad);
    int hidden = 0;
    ad->Hidden.Subscribe([&] { ++hidden; });
    auto* proxy =
        Native::NativeProxyUtility::GetNativeProxy<InterstitialCommunication>(InterstitialCommunication::ObjectName);
    ASSERT_TRUE(proxy);
    proxy->OnNativeMessage("OnAdShown", ad->Identifier());
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/api/event") == 1; }));
    // An interstitial is reported with the type "default", as the embedded square is.
    EXPECT_NE(Bodies("/api/event").front().find(R"("adUnitType":"default")"), std::string::npos);
    proxy->OnNativeMessage("OnAdHidden", ad->Identifier());
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(ad->IsDestroyed());
    // The test still holds the ad, so its identifier can be sent again, but the ad is destroyed
    // and no longer found: the message is logged and Hidden is not raised a second time.
    proxy->OnNativeMessage("OnAdHidden", ad->Identifier());
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Logged("Received a 'hidden' event for interstitial which is no longer available."));
    proxy->OnNativeMessage("OnAdClicked", ad->Identifier());
    EXPECT_TRUE(Logged("Received a 'clicked' event for interstitial which is no longer available."));
}

TEST_F(WebViewAdTest, AnImpressionNoTargetTakesStillMovesThePlacementOn) {
    // Written straight into the map, which is enough before Start because nobody is listening for
    // changes yet.
    ScriptedConsent::statuses[ConsentType::Analytics] = ConsentStatus::Denied;
    ServeQueues({"a", "b"});
    auto& service = Start();
    // Waits for both creatives and the shared page. If b arrived before a, the first banner would
    // be b, since creatives that are not ready are passed over.
    ASSERT_TRUE(RunUntil([&] {
        return Logged("[CP] Received asset " + server.Url("/b/a.png")) &&
               Logged("[CP] Received asset " + server.Url("/b/b.png")) &&
               Logged("[CP] Received asset " + server.Url("/test/banner.html"));
    }));
    const auto first = std::dynamic_pointer_cast<Banner>(service.GetAd(AdUnit::Banner));
    ASSERT_EQ(first->Info().promotedAppId, "com.game.a");
    first->OnShown();
    EXPECT_TRUE(Logged("[cp] Could not find suitable target for impression!"));
    // The next ad is already b: the position moves with the impression itself, not with a report
    // that was sent.
    EXPECT_EQ(std::dynamic_pointer_cast<Banner>(service.GetAd(AdUnit::Banner))->Info().promotedAppId, "com.game.b");
    RunFrames(5);
    EXPECT_EQ(server.RequestCount("/api/event"), 0);
}

}  // namespace
}  // namespace Ambrel::CrossPromo
