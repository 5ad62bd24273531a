/*
 * Runs the cross-promotion service against the loopback server and checks the HTTP traffic it
 * causes: the two queue requests, the impression event, and the log when answers are bad or come
 * too late. A test scripts consent, device and routes first, then calls Start, then pumps frames
 * with RunUntil until the server or the log shows the expected effect. That order matters, because
 * the service may send its requests as soon as Core is up. Where a test must show that nothing
 * happens, it gives RunUntil a condition that never holds, so that the whole time passes before
 * the check.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "CrossPromoFixture.h"
#include "framework/core/NativeProxyUtility.h"
#include "framework/crosspromo/WebViewControllers.h"

namespace Ambrel::CrossPromo {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;
// Expected in the idfa member when the device's own identifier may not be sent: the member stays
// in the body with this value.
constexpr const char* zeros = "00000000-0000-0000-0000-000000000000";

// As the framework's JSON writer puts an address: with its slashes escaped.
std::string Escaped(const std::string& url) {
    std::string escaped;
    // Both arms are built as std::string so that the conditional has one type. "/b/a.png" becomes
    // "\/b\/a.png".
    for (const char c : url) escaped += c == '/' ? std::string("\\/") : std::string(1, c);
    return escaped;
}

// One combination of consent and device setting, with the identifier the server should then
// receive. The name ends up in the generated test's name, so it must be unique and hold only
// letters, digits or underscores.
struct IdentifierCase {
    const char* name;
    bool consentService;
    ConsentStatus advertising;
    bool trackingOnDevice;
    const char* idfa;
};

class QueueRequestTest : public CrossPromoTest, public ::testing::WithParamInterface<IdentifierCase> {};

TEST_P(QueueRequestTest, AsksForBothQueuesWithTheIdentifierOnlyWhenItMayBeSent) {
    const IdentifierCase& test = GetParam();
    // Set before Start, so the service finds the answer on its first look. Analytics has no entry
    // and therefore reads as Unknown.
    ScriptedConsent::statuses = {{ConsentType::AdvertisingIdentifier, test.advertising}};
    // Replaces the device file that the fixture's constructor wrote, which has no
    // "trackingEnabled" member.
    Device(std::string(R"({"advertisingIdentifier": ")") + deviceIdentifier + R"(", "trackingEnabled": )" +
           (test.trackingOnDevice ? "true" : "false") + "}");
    ServeQueues({"a"});
    Start(test.consentService);
    ASSERT_TRUE(
        RunUntil([&] { return server.RequestCount("/api/videos") == 1 && server.RequestCount("/api/banners") == 1; }));
    // Comparing with a vector of one element checks two things at once: the exact body, and that
    // no second request was sent to this path.
    EXPECT_EQ(Bodies("/api/banners"), std::vector<std::string>{QueueBody(test.idfa)});
    EXPECT_EQ(Bodies("/api/videos"), std::vector<std::string>{QueueBody(test.idfa)});
    // The two requests may arrive in either order, so these checks use whichever came first.
    EXPECT_EQ(server.Requests().front().method, "POST");
    // "application/json" is 16 characters long; cutting there lets a charset suffix pass.
    EXPECT_EQ(server.Requests().front().Header("Content-Type").substr(0, 16), "application/json");
}

// A denied consent and switched-off tracking each suffice to withhold the identifier, as rows two
// and three change one condition at a time. In the last row Core has no consent service at all, so
// nothing is waited for and the real identifier goes out; the status in that row is not seen by
// anyone.
INSTANTIATE_TEST_SUITE_P(
    Consent, QueueRequestTest,
    ::testing::Values(IdentifierCase{"Granted", true, ConsentStatus::Granted, true, deviceIdentifier},
                      IdentifierCase{"Denied", true, ConsentStatus::Denied, true, zeros},
                      IdentifierCase{"TrackingOff", true, ConsentStatus::Granted, false, zeros},
                      IdentifierCase{"NoConsentService", false, ConsentStatus::Unknown, true, deviceIdentifier}),
    [](const auto& info) { return std::string(info.param.name); });

// No status is scripted, so both consent types read as Unknown. That is not treated as a refusal:
// the requests are held back until an answer comes.
TEST_F(CrossPromoTest, WaitsForAnUnansweredAdvertisingConsent) {
    ServeQueues({"a"});
    Start();
    // The condition never holds, so frames run for the full time. The result is ignored because
    // false is the expected outcome.
    RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(server.Requests().size(), 0u);
    // Goes through the service and not through the statuses map, because this call also raises
    // ConsentStatusChanged; writing to the map would change the answer without telling anyone.
    Core::GetService<Privacy::IConsentService>()->SetConsentStatus(ConsentType::Analytics, ConsentStatus::Granted);
    RunUntil([] { return false; }, 0.3f);
    EXPECT_EQ(server.Requests().size(), 0u) << "another consent changes nothing";
    Core::GetService<Privacy::IConsentService>()->SetConsentStatus(ConsentType::AdvertisingIdentifier,
                                                                   ConsentStatus::Granted);
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/api/videos") == 1; }));
    EXPECT_EQ(Bodies("/api/videos"), std::vector<std::string>{QueueBody(deviceIdentifier)});
}

TEST_F(CrossPromoTest, ReportsAShownBannerOnceWithItsCreativeAndNothingWhenAnalyticsIsDenied) {
    // The order of the passes matters: the first one starts Core, and the second goes on with the
    // same Core and server after denying Analytics. In the first pass Analytics has no entry and
    // reads as Unknown, which does not stop the event.
    for (const bool analyticsDenied : {false, true}) {
        SCOPED_TRACE(analyticsDenied ? "analytics denied" : "analytics granted");
        if (analyticsDenied) {
            Core::GetService<Privacy::IConsentService>()->SetConsentStatus(ConsentType::Analytics,
                                                                           ConsentStatus::Denied);
        } else {
            ScriptedConsent::statuses = {{ConsentType::AdvertisingIdentifier, ConsentStatus::Granted}};
            ServeQueues({"a"});
            Start();
        }
        auto& service = *Core::GetService<CrossPromoService>();
        ASSERT_TRUE(RunUntil([&] { return service.IsAdAvailable(AdUnit::Banner); }));
        // Each pass asks for a new ad, so the messages below carry the identifier of a banner that
        // has not been shown yet.
        const auto banner = std::dynamic_pointer_cast<Banner>(service.GetAd(AdUnit::Banner));
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->ContentsText().find(R"({"$asset_path_0$":")"), 0u);
        // The proxy is where messages from the native web view come in. Calling it directly plays
        // a successful show; the identifier in the message selects the banner.
        auto* proxy = Native::NativeProxyUtility::GetNativeProxy<BannerCommunication>(BannerCommunication::ObjectName);
        ASSERT_TRUE(proxy);
        int shown = 0;
        banner->Shown.Subscribe([&] { ++shown; });
        proxy->OnNativeMessage("OnBannerShown", banner->Identifier());
        // The repeated message still raises Shown, hence the count of two, but it must not send a
        // second event.
        proxy->OnNativeMessage("OnBannerShown", banner->Identifier());
        EXPECT_EQ(shown, 2);
        if (analyticsDenied) {
            RunUntil([] { return false; }, 0.5f);
            // The server's count runs on across both passes, so the 1 here is the event of the
            // first pass and the second has added none.
            EXPECT_EQ(server.RequestCount("/api/event"), 1) << "only the first pass sent one";
            EXPECT_TRUE(Logged("[cp] Could not find suitable target for impression!"));
        } else {
            ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/api/event") == 1; }));
            // Compared byte for byte, so the order of the members, the absence of spaces and the
            // escaped slashes all count. The asset reported is the small banner, /b/a.png, and not
            // the big one that the queue also names.
            const std::string expected =
                std::string(R"({"idfa":")") + deviceIdentifier +
                R"(","idfv":null,"appId":"com.pelmora.io","eventType":"display",)"
                R"("adUnitType":"banner","promotedAppName":"Game a",)"
                R"("promotedAppId":"com.game.a","promotedAppType":"game","clickTrackingUrl":")" +
                Escaped(server.Url("/click/a")) + R"(","assetUrl":")" + Escaped(server.Url("/b/a.png")) + "\"}";
            EXPECT_EQ(Bodies("/api/event"), std::vector<std::string>{expected});
        }
    }
}

// One way for the server to misbehave: serve sets up the routes, and logged is a part of the
// message the service should write, or empty when no message is awaited.
struct BadServerCase {
    const char* name;
    std::function<void(Pelmora::LoopbackServer&)> serve;
    const char* logged;
};

class BadServerTest : public CrossPromoTest, public ::testing::WithParamInterface<BadServerCase> {};

TEST_P(BadServerTest, LeavesTheUnitsEmptyAndNeverHoldsAFrame) {
    ScriptedConsent::statuses = {{ConsentType::AdvertisingIdentifier, ConsentStatus::Denied}};
    // The routes must be in place before Start, since the requests can go out from then on.
    GetParam().serve(server);
    // Compared as a string_view because == on two char pointers would compare addresses. The
    // address must change before Start, which copies it into the configuration.
    if (std::string_view(GetParam().name) == "Absent") serverAddress = "http://127.0.0.1:9";  // nothing listens there
    auto& service = Start();
    const auto begun = std::chrono::steady_clock::now();
    // Ten frames within half a second show that no frame waits for an answer, even when the server
    // stalls it.
    RunFrames(10);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(500));
    // Tests the first character: an empty text consists of the terminator alone, and then there is
    // nothing to wait for.
    if (*GetParam().logged) {
        EXPECT_TRUE(RunUntil([&] { return Logged(GetParam().logged); }, 15));
    }
    EXPECT_FALSE(service.IsAdAvailable(AdUnit::Banner));
    EXPECT_FALSE(service.IsAdAvailable(AdUnit::EmbeddedSquare));
    EXPECT_FALSE(service.GetAd(AdUnit::EmbeddedSquare));
}

// Gives both paths the same answer, so either unit runs into it. A row can therefore name just one
// of them in its text, such as Banner for the 400 and EmbeddedSquare for the 204.
void ServeBoth(Pelmora::LoopbackServer& server, const std::string& body, int status = 200) {
    server.Serve("/api/banners", body, "application/json", status);
    server.Serve("/api/videos", body, "application/json", status);
}

// Absent and NotFound both add no routes. They differ in the address: the test body points Absent
// away from the server, so no response comes at all, while NotFound reaches the server and gets a
// 404.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadServerTest,
    ::testing::Values(
        BadServerCase{"Absent", [](auto&) {}, "[qarro] Banner request failed with unknown reason (response is null)"},
        BadServerCase{"NotFound", [](auto&) {}, "Service responded with unsupported code for Banner: (404)"},
        BadServerCase{"Slow",
                      [](auto& server) {
                          server.Stall("/api/banners", "{}", 0);
                          server.Stall("/api/videos", "{}", 0);
                      },
                      ""},
        BadServerCase{"Rubbish", [](auto& server) { ServeBoth(server, "{\"queue\": [tru"); },
                      "[qarro] Exception while reading response body"},
        BadServerCase{"NotAnObject", [](auto& server) { ServeBoth(server, "42"); },
                      "[qarro] Response was successful, but the response body is null!"},
        BadServerCase{"NoContent", [](auto& server) { ServeBoth(server, "", 204); },
                      "[qarro] EmbeddedSquare request was successful, but no content is available for this app"},
        BadServerCase{"BadRequest", [](auto& server) { ServeBoth(server, "", 400); },
                      "[qarro] Banner request returned HTTP 400 Bad Request for payload: {\"idfa\""},
        BadServerCase{
            "WrongTypes",
            [](auto& server) {
                // The content types are swapped: each path answers with the type that belongs to
                // the other. The text awaited is the banner's complaint.
                server.Serve("/api/banners", R"({"appId":"com.pelmora.io","contentType":"default","queue":[]})");
                server.Serve("/api/videos", R"({"appId":"com.pelmora.io","contentType":"banner","queue":[]})");
            },
            "Expected `banner`, got `default`. Rejecting response."},
        BadServerCase{"EmptyQueues",
                      [](auto& server) {
                          // Two forms of an empty queue: the banners have an empty array, the
                          // videos have no "queue" member at all.
                          server.Serve("/api/banners", R"({"appId":"x","contentType":"banner","queue":[]})");
                          server.Serve("/api/videos", R"({"appId":"x","contentType":"default"})");
                      },
                      "[qarro] Response was successful, but the queue is empty!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrossPromoTest, AnAnswerThatArrivesAfterTheServiceStoppedFindsNoControllers) {
    ScriptedConsent::statuses = {{ConsentType::AdvertisingIdentifier, ConsentStatus::Denied}};
    ServeQueues({"a"});
    // Must follow ServeQueues, as it replaces the video route set there. The slow answer is still
    // on its way when the service is stopped.
    server.Trickle("/api/videos", R"({"appId":"com.pelmora.io","contentType":"default","queue":[{"appId":"a"}]})",
                   std::chrono::milliseconds(3), "application/json");
    auto& service = Start();
    // Stopping earlier could mean that no request was ever sent, and the late answer under test
    // would not exist.
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/api/videos") == 1; }));
    // Stops this service alone. Core stays up, and the fixture's destructor shuts it down.
    service.Deinitialize();
    EXPECT_TRUE(RunUntil([&] { return Logged("[qarro] Could not communicate with Ad Controller"); }));
    EXPECT_FALSE(service.IsAdAvailable(AdUnit::EmbeddedSquare));
}

TEST_F(CrossPromoTest, ADownloadThatEndsAfterTheServiceWentTouchesNothing) {
    ScriptedConsent::statuses = {{ConsentType::AdvertisingIdentifier, ConsentStatus::Denied}};
    ServeQueues({"a"});
    server.Trickle("/v/a.mp4", std::string(150, 'v'), std::chrono::milliseconds(3), "video/mp4");
    Start();
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/v/a.mp4") == 1; }));
    // Takes down all of Core while the file is still arriving. The fixture's destructor checks
    // IsInitialized, so it does not shut down a second time.
    Core::ShutDown(true);
    // Frames go on without Core to give the rest of the file time to arrive; a callback that still
    // reached the service would show in the log.
    RunUntil([] { return false; }, 0.8f);
    EXPECT_FALSE(Logged("[CP] Received asset " + server.Url("/v/a.mp4")));
}

}  // namespace
}  // namespace Ambrel::CrossPromo
