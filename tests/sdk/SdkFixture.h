/*
 * Gives the SDK tests a consent service they can answer for, an ads provider that records its
 * calls, and a fixture that brings up the test ads and Core. StartCore registers the types, starts
 * Core and runs frames until it reports back; Answer then goes through the registered service,
 * which raises its change event. The consent answers sit in a static map, so a test can give them
 * before any service exists.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/consent/IConsentService.h"
#include "framework/core/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/CoreInitializer.h"
#include "framework/core/CoreService.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/FrameworkTest.h"
#include "framework/core/ServiceCatalog.h"
#include "platform/desktop/ads/TestAds.h"
#include "sdk/ads/IAdsProvider.h"

namespace Fennick::HyperCasual {

using Ambrel::Privacy::ConsentStatus;
using Ambrel::Privacy::ConsentType;

// A consent service whose answers the test gives; it never shows anything.
class AnsweredConsent final : public Ambrel::CoreService, public Ambrel::Privacy::IConsentService {
public:
    // Static because the catalog is given the type and not an instance, so a test has no object to
    // fill before Core starts.
    static inline std::map<ConsentType, ConsentStatus> statuses;

    ConsentStatus GetConsentStatus(ConsentType type) override {
        // A type without an answer reads as Unknown, and find keeps the lookup from adding an
        // entry as operator[] would.
        const auto found = statuses.find(type);
        return found == statuses.end() ? ConsentStatus::Unknown : found->second;
    }
    void SetConsentStatus(ConsentType type, ConsentStatus status) override {
        // Stored before the event is raised, so a listener that asks again from inside it gets the
        // new status. The event is raised even when the status is the same as before.
        statuses[type] = status;
        ConsentStatusChanged.Raise(type, status);
    }
    Pelmora::Task<Ambrel::Privacy::ConsentViewResult> AskForConsentAsync(ConsentType) override {
        co_return Ambrel::Privacy::ConsentViewResult::Failure("not asked in tests");
    }
    Pelmora::Task<Ambrel::Privacy::ConsentViewResult> OpenConsentManagementAsync() override {
        co_return Ambrel::Privacy::ConsentViewResult::Failure("not asked in tests");
    }

protected:
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

// An ads provider that writes down what it is asked, with interstitials and videos ready as the test says.
class RecordingProvider final : public IAdsProvider {
public:
    void Initialize(const std::vector<std::string>&, bool) override { calls.push_back("Initialize"); }
    void SetConsent(bool) override {}
    void StartCachingInterstitial() override { calls.push_back("StartCachingInterstitial"); }
    bool IsInterstitialReady(const std::string&) override { return interstitialReady; }
    void ShowAdWithLocation(const std::string& placement) override { calls.push_back("ShowAd(" + placement + ")"); }
    bool IsVideoAvailable(const std::string&) override { return videoReady; }
    bool IsVideoShowed() override { return false; }
    void ShowVideo(const std::string& placement) override { calls.push_back("ShowVideo(" + placement + ")"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }

    // Compares the whole entry, placement included: "ShowVideo(coins)" matches, a bare "ShowVideo"
    // does not.
    int Count(const std::string& call) const {
        int count = 0;
        for (const auto& made : calls) count += made == call;
        return count;
    }

    bool interstitialReady = false;
    bool videoReady = false;
    std::vector<std::string> calls;
};

// A running engine with the desktop's test ads, and Core started, when the test asks, with a consent service.
class SdkTest : public Ambrel::FrameworkTest {
protected:
    SdkTest() {
        Pelmora::Desktop::InstallTestAds();
        // The map outlives the fixture, so it is emptied here to keep one test's answers out of
        // the next.
        AnsweredConsent::statuses.clear();
    }
    ~SdkTest() override {
        // The check covers tests that never started Core. This runs before the base destructor,
        // while the base fixture still exists.
        if (Ambrel::Core::IsInitialized()) Ambrel::Core::ShutDown(true);
    }

    void StartCore(bool withConsent = true) {
        // A static initializer runs once per process, so the framework types are registered a
        // single time however often Core is started.
        static const bool registered = [] {
            Ambrel::RegisterFrameworkCoreTypes();
            return true;
        }();
        (void)registered;
        if (withConsent) Ambrel::ServiceCatalog::AddType<AnsweredConsent>({.name = "Test.AnsweredConsent"});
        Ambrel::Core::Initializer().config = Ambrel::Config::ConfigTools::LoadConfig("{}");
        // Stays empty until the callback runs, so the wait ends on either result, true or false.
        std::optional<bool> started;
        Ambrel::Core::Initialize([&](bool result) { started = result; });
        ASSERT_TRUE(RunUntil([&] { return started.has_value(); }));
    }

    // Needs Core running with the consent service. A test that answers earlier writes to
    // AnsweredConsent::statuses, which raises no event.
    static void Answer(ConsentType type, ConsentStatus status) {
        Ambrel::Core::GetService<Ambrel::Privacy::IConsentService>()->SetConsentStatus(type, status);
    }
};

}  // namespace Fennick::HyperCasual
