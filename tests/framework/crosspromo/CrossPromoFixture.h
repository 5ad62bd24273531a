/*
 * Prepares the surroundings of Core, starts it on a configuration that points at a local server,
 * and fills that server with sample queues. The constructor sets the paths, the desktop's services
 * and a default device; a test then adds consent answers and routes; Start registers the types,
 * loads the configuration and initializes Core, in that order. Consent answers sit in a static map
 * that outlives any single Core, so the constructor clears it to keep one test from affecting the
 * next. What the service sent is read back with Bodies.
 */
#pragma once

#include <map>
#include <string>

#include "engine/io/Files.h"
#include "framework/assets/AssetsTypes.h"
#include "framework/consent/IConsentService.h"
#include "framework/core/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/CoreInitializer.h"
#include "framework/core/FileUtility.h"
#include "framework/core/FrameworkTest.h"
#include "framework/core/ServiceCatalog.h"
#include "framework/crosspromo/CrossPromoRegistry.h"
#include "framework/crosspromo/CrossPromoService.h"
#include "platform/desktop/DesktopAdvertisingIdentifier.h"
#include "platform/desktop/DesktopApps.h"
#include "support/LoopbackServer.h"

namespace Ambrel::CrossPromo {

// A consent service whose answers the test sets; none of it is ever asked.
class ScriptedConsent final : public CoreService, public Privacy::IConsentService {
public:
    // Static so that a test can fill it before Core has created the service.
    static inline std::map<Privacy::ConsentType, Privacy::ConsentStatus> statuses;

    // A type without an entry is Unknown, which means unanswered and not denied. The lookup uses
    // find because operator[] would add an entry.
    Privacy::ConsentStatus GetConsentStatus(Privacy::ConsentType type) override {
        const auto found = statuses.find(type);
        return found == statuses.end() ? Privacy::ConsentStatus::Unknown : found->second;
    }
    void SetConsentStatus(Privacy::ConsentType type, Privacy::ConsentStatus status) override {
        statuses[type] = status;
        // Raised after the status is stored, so a subscriber that asks for it again gets the new
        // one.
        ConsentStatusChanged.Raise(type, status);
    }
    Pelmora::Task<Privacy::ConsentViewResult> AskForConsentAsync(Privacy::ConsentType) override {
        co_return Privacy::ConsentViewResult::Failure("not asked in tests");
    }
    Pelmora::Task<Privacy::ConsentViewResult> OpenConsentManagementAsync() override {
        co_return Privacy::ConsentViewResult::Failure("not asked in tests");
    }

protected:
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

constexpr const char* appId = "com.pelmora.io";
constexpr const char* deviceIdentifier = "8a1b2c3d-0000-4000-8000-00000000beef";

// Core with the asset service, the cross-promotion service and perhaps a scripted consent service, on the desktop's
// app queries, against a cross-promotion server on loopback.
class CrossPromoTest : public FrameworkTest {
protected:
    CrossPromoTest() {
        // As the frame host would, so that callbacks from the main thread run at once without a warning.
        Utility::ThreadUtility::InvokeAwaitingCallbacks();
        Host::Application::SetPersistentDataPath(dataFolder.Path());
        Host::Application::SetStreamingAssetsPath(dataFolder.Path());
        Pelmora::Desktop::RegisterDesktopApps();
        Pelmora::Desktop::InstallAdvertisingIdentifier();
        // The default device has an identifier and no "trackingEnabled" member; the service then
        // sends the identifier if consent allows. A test that calls Device again replaces the
        // whole file, not single members.
        Device(R"({"advertisingIdentifier": ")" + std::string(deviceIdentifier) + R"("})");
        ScriptedConsent::statuses.clear();
    }

    ~CrossPromoTest() override {
        // Runs before the members are destroyed, so the services are gone while the server still
        // exists. The check is for tests that shut Core down themselves.
        if (Core::IsInitialized()) Core::ShutDown(true);
    }

    void Device(const std::string& json) {
        // A failed ASSERT_TRUE leaves this function only; the caller carries on.
        ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "device.json", json));
    }

    // Starts Core; "SERVER" in `extra` (members of the configuration) stands for the server's address.
    CrossPromoService& Start(bool withConsent = true, std::string extra = "") {
        Assets::RegisterAssetsTypes();
        RegisterCrossPromoTypes();
        // Has to happen before Core::Initialize. Without it Core runs with no consent service,
        // which is a case of its own and not the same as an Unknown answer.
        if (withConsent) ServiceCatalog::AddType<ScriptedConsent>({.name = "Test.ScriptedConsent"});
        // `extra` is put right after the last member, so it must begin with a comma when it is not
        // empty. The path in serviceUrl is there to be dropped: requests arrive at /api/banners,
        // not below /ignored/path.
        std::string document = R"({"CrossPromo": {"waterfallsSource": "Ambrel.CrossPromo.Qarro.QarroWaterfallSource"},
            "CrossPromo.Qarro": {"serviceUrl": "SERVER/ignored/path", "bannerHtmlContainer": "SERVER/test/banner.html"})" +
                               extra + "}";
        for (auto at = document.find("SERVER"); at != std::string::npos; at = document.find("SERVER")) {
            document.replace(at, 6, serverAddress.empty() ? server.Url("") : serverAddress);
        }
        Core::Initializer().config = Config::ConfigTools::LoadConfig(document);
        Core::Initialize();
        RunFrames(1);
        const auto service = Core::GetService<CrossPromoService>();
        EXPECT_TRUE(service);
        return *service;
    }

    // Serves a banner and a video queue of the given creatives ("a" is the app "com.game.a" with creative /v/a.mp4).
    void ServeQueues(const std::vector<std::string>& games, const std::string& videoBody = "video") {
        std::string banners, videos;
        for (const auto& game : games) {
            const std::string common = R"("appId": "com.game.)" + game + R"(", "displayName": "Game )" + game +
                                       R"(", "appType": "game", "clickUrl": ")" + server.Url("/click/" + game) + "\"";
            // The comma goes before each entry but the first, so one game gives {..} and two give
            // {..},{..}; no games give an empty array. No route is set here for /big.png or for
            // the click addresses.
            banners += (banners.empty() ? "" : ",") + std::string("{") + common +
                       R"(, "assets": {"smallBannerUrl": ")" + server.Url("/b/" + game + ".png") +
                       R"(", "bigBannerUrl": ")" + server.Url("/big.png") + "\"}}";
            videos += (videos.empty() ? "" : ",") + std::string("{") + common + R"(, "assetUrl": ")" +
                      server.Url("/v/" + game + ".mp4") + "\"}";
            server.Serve("/b/" + game + ".png", "png", "image/png");
            server.Serve("/v/" + game + ".mp4", videoBody, "video/mp4");
        }
        server.Serve("/test/banner.html", "<html></html>", "text/html");
        server.Serve(
            "/api/banners",
            R"({"appId": "com.pelmora.io", "campaignId": "c", "contentType": "banner", "queue": [)" + banners + "]}",
            "application/json");
        server.Serve(
            "/api/videos",
            R"({"appId": "com.pelmora.io", "campaignId": "c", "contentType": "default", "queue": [)" + videos + "]}",
            "application/json");
        server.Serve("/api/event", "", "application/json", 204);
    }

    // Bodies of the requests to exactly this path, in the order the server lists them.
    std::vector<std::string> Bodies(std::string_view path) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests()) {
            if (request.path == path) bodies.push_back(request.body);
        }
        return bodies;
    }

    // The full text of a queue request. Tests compare it as a string, so a change in member order
    // or spacing in the service breaks them.
    static std::string QueueBody(const std::string& idfa) {
        return R"({"idfa":")" + idfa + R"(","idfv":null,"appId":"com.pelmora.io"})";
    }

    Pelmora::LoopbackServer server;
    std::string serverAddress;  // where the configuration points, when not at `server`
};

}  // namespace Ambrel::CrossPromo
