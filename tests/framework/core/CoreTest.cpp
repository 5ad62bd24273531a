/*
 * Starts and stops Core with small services that note their starts and stops in one global
 * journal, then checks the order, the result and the log. A test registers roles and types first,
 * because Core builds its services from that catalogue and from the type names in the
 * configuration. Start then sets a document, begins the initialization and returns the result if
 * it is already there; with an asynchronous service it comes only after frames have run. The
 * fixture clears the journal before each test and shuts Core down after it, so that no run leaks
 * into the next.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "framework/core/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/CoreInitializer.h"
#include "framework/core/FrameHostService.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/FrameworkTest.h"
#include "framework/core/Log.h"
#include "framework/core/LoggerConfiguratorService.h"
#include "framework/core/SmallServices.h"

namespace Ambrel {
namespace {

// What the services did, in order.
std::vector<std::string> journal;

// The base is virtual so that a service which joins one of these interfaces with CoreService can
// share a single ICoreService, and a cast to it stays unambiguous.
struct IAssets : virtual ICoreService {};
struct IConsent : virtual ICoreService {};
struct ICrossPromo : virtual ICoreService {};

template <const char* name>
struct Recorded : CoreService {
    void OnInitialize() override { journal.push_back(std::string("start ") + name); }
    void OnDeinitialize() override { journal.push_back(std::string("stop ") + name); }
};

// A string literal cannot be a template argument, so each name is an array with static storage
// whose address can be.
constexpr char assetsName[] = "assets", consentName[] = "consent", crossPromoName[] = "crosspromo",
               otherName[] = "other";
struct Assets : Recorded<assetsName>, IAssets {};
struct Consent : Recorded<consentName>, IConsent {};
struct CrossPromo : Recorded<crossPromoName>, ICrossPromo {};
// Does not derive from IAssets, so a configuration can name it for the assets role and the role
// check has something to turn down.
struct NotAssets : Recorded<otherName> {};

// Finishes in the next frame, as it was told.
struct Later : AsyncCoreService {
    // Static because Core creates the instance itself: a test sets the outcome here before it
    // starts Core.
    static inline bool succeed = true;
    void OnInitialize(std::function<void(bool)> finished) override {
        // A delay of zero still means a later frame, so OnInitialize returns while the service is
        // pending. The callback is copied into the lambda, as the parameter is gone by then, and
        // succeed is read only when the lambda runs.
        Pelmora::Routines::CallAfter(nullptr, 0, [finished] { finished(succeed); });
    }
    void OnDeinitialize(std::function<void()> done) override {
        journal.push_back("stop later");
        // Called within the method itself, so stopping this service needs no frame, unlike
        // starting it.
        done();
    }
};

void RegisterServices(bool withAssets = true) {
    RegisterFrameworkCoreTypes();
    // With no entry under typeKey the default type fills the role, which is why an empty document
    // still starts an assets service. Because of failsCore, a failure in this role ends the whole
    // start.
    ServiceCatalog::AddRole<IAssets>({.name = "Ambrel.Assets.IAssetsService",
                                      .typeKey = "servicesFacade/servicesConfig/assetsServiceType",
                                      .defaultType = "Ambrel.Assets.AssetsService",
                                      .failsCore = true});
    ServiceCatalog::AddIdentifyingInterface<IConsent>({.name = "Ambrel.Privacy.IConsentService"});
    // Registered ahead of both services it waits for, so the order of registration cannot produce
    // the right start order by accident.
    ServiceCatalog::AddType<CrossPromo>({.name = "Ambrel.CrossPromo.CrossPromoService",
                                         .required = {"Ambrel.Assets.IAssetsService"},
                                         .initializeAfter = {"Ambrel.Privacy.IConsentService"}});
    ServiceCatalog::AddType<Consent>(
        {.name = "Ambrel.Privacy.ConsentService", .interfaces = {"Ambrel.Privacy.IConsentService"}});
    if (withAssets) {
        ServiceCatalog::AddType<Assets>(
            {.name = "Ambrel.Assets.AssetsService", .interfaces = {"Ambrel.Assets.IAssetsService"}});
    }
    ServiceCatalog::AddType<NotAssets>({.name = "Test.NotAssets", .interfaces = {"Test.INotAssets"}});
}

class CoreTest : public FrameworkTest {
protected:
    CoreTest() { journal.clear(); }
    ~CoreTest() override {
        // Runs before the destructors of the base classes, so the services stop while the engine
        // is still there. A test that has already stopped Core, or whose start failed, skips it.
        if (Core::IsInitialized()) Core::ShutDown(true);
    }

    // Starts Core on a document of the test's own; the result, once there is one.
    std::optional<bool> Start(std::string_view document) {
        // The configuration has to be in place before Initialize, which otherwise would not use
        // the test's document.
        Core::Initializer().config = Config::ConfigTools::LoadConfig(document);
        // The parameter hides the member of the same name, hence the explicit this.
        Core::Initialize([this](bool result) { this->result = result; });
        return result;
    }

    std::size_t Place(const std::string& entry) const {
        // An entry that was never recorded gets the index just past the end, so it counts as later
        // than every recorded one.
        return std::find(journal.begin(), journal.end(), entry) - journal.begin();
    }

    std::optional<bool> result;
};

TEST_F(CoreTest, StartsFromTheShippedConfigurationOnceTheBootSceneIsLoaded) {
    RegisterServices();
    Pelmora::Scenes::Register("Boot", [] { Pelmora::SceneObject::Create("Boot controller"); });
    // This only arms the start. Nothing is initialized until the named scene has been loaded and a
    // frame has run, as the two checks around RunFrames show.
    Core::SetUpWhenLoaded("Boot");
    Pelmora::Scenes::Load("Boot");
    EXPECT_FALSE(Core::IsInitialized());
    RunFrames(1);
    EXPECT_TRUE(Core::IsInitialized());
    EXPECT_TRUE(Core::Config()->ContainsKey("servicesFacade"));
    EXPECT_TRUE(Core::FrameHost());
    EXPECT_TRUE(Core::Input());
    EXPECT_TRUE(Core::Activity());
    EXPECT_TRUE(Core::LoggerConfigurator());
    EXPECT_TRUE(Pelmora::Scenes::Find(FrameHostService::hostObjectName));
}

TEST_F(CoreTest, OrdersTheServicesByWhatTheyWaitFor) {
    RegisterServices();
    bool succeeded = false;
    Core::InitializationSucceeded.Subscribe([&] { succeeded = true; });
    EXPECT_EQ(Start("{}"), true);
    EXPECT_TRUE(succeeded);
    EXPECT_LT(Place("start consent"), Place("start crosspromo"));
    EXPECT_LT(Place("start assets"), Place("start crosspromo"));

    std::vector<std::string> names;
    // The framework's own services write nothing to the journal, so their order is read from
    // Core's list of services instead.
    for (const auto& service : Core::Initializer().services) names.push_back(service.type->info.name);
    const auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at("Ambrel.FilteredLoggerConfigurator.LoggerConfiguratorService"), at("Ambrel.Host.FrameHostService"));
    EXPECT_LT(at("Ambrel.FilteredLoggerConfigurator.LoggerConfiguratorService"), at("Ambrel.Input.InputService"));
    EXPECT_EQ(names.size(), 8u);

    EXPECT_TRUE(Core::GetService<IConsent>());
    // Many services share this interface. The lookup has to settle on one and keep to it, and the
    // next check shows that it is the first in Core's list.
    EXPECT_EQ(Core::GetService<ICoreService>(), Core::GetService<ICoreService>());
    EXPECT_EQ(Core::GetService<ICoreService>().get(),
              dynamic_cast<ICoreService*>(Core::Initializer().services.front().instance.get()));
    EXPECT_TRUE(Core::Assets<IAssets>());

    bool stopped = false;
    Core::Deinitialize([&] { stopped = true; });
    EXPECT_TRUE(stopped);
    // Stopping runs against the start order: crosspromo started after consent, so it has to stop
    // while consent is still available.
    EXPECT_GT(Place("stop consent"), Place("stop crosspromo"));
    EXPECT_FALSE(Core::IsInitialized());
    EXPECT_FALSE(Core::GetService<IConsent>());
    Core::Deinitialize();
    EXPECT_TRUE(Logged("Cannot start deinitialization process until Core is initialized."));
}

TEST_F(CoreTest, FailsWhenARequiredServiceIsMissing) {
    RegisterServices(false);
    EXPECT_EQ(Start("{}"), false);
    EXPECT_TRUE(
        Logged("Cannot Initialize Core. Following services required by 'Ambrel.CrossPromo.CrossPromoService' "
               "service are missing: Ambrel.Assets.IAssetsService."));
    // The check for missing services comes before the first start, so a failed start leaves
    // nothing half running that would have to be stopped.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(Core::IsInitializing());
}

TEST_F(CoreTest, ReportsAConfiguredTypeThatDoesNotServeItsRole) {
    RegisterServices();
    // The type exists in the catalogue but does not implement the role's interface. As the role
    // has failsCore set, the mismatch makes the whole start fail, and the log names the configured
    // type, not the default one.
    EXPECT_EQ(Start(R"({"servicesFacade":{"servicesConfig":{"assetsServiceType":"Test.NotAssets"}},
                        "diagnostics":{"throwExceptions":"false"}})"),
              false);
    EXPECT_TRUE(
        Logged("'Test.NotAssets' is not an implementation of 'Ambrel.Assets.IAssetsService'. Invalid 'Services Facade "
               "Config'."));
    EXPECT_TRUE(Logged("Core initialization failed. Service that failed to initialize is 'Test.NotAssets'"));
}

TEST_F(CoreTest, WaitsForAnAsynchronousServiceAndHeedsItsFailureOnlyWhereItCounts) {
    // A failure counts only if the role has failsCore set and the type is not on the ignore list.
    // So a failing service gives true in the second row, false in the third, and true again in the
    // fourth, where "Test.Later" is listed as ignored.
    const struct {
        bool succeed;
        bool failsCore;
        const char* ignored;
        bool result;
    } cases[] = {
        {true, true, "", true},
        {false, false, "", true},
        {false, true, "", false},
        {false, true, "Test.Later", true},
    };
    static int round = 0;
    RegisterServices();
    for (const auto& [succeed, failsCore, ignored, expected] : cases) {
        const std::string role = "Test.ILater" + std::to_string(round++);
        // The catalogue outlasts a round, so the previous round's Later role and type have to go
        // before the services are registered afresh.
        ServiceCatalog::Roles().clear();
        ServiceCatalog::Types().clear();
        RegisterServices();
        ServiceCatalog::AddRole<Later>({.name = role, .defaultType = "Test.Later", .failsCore = failsCore});
        ServiceCatalog::AddType<Later>({.name = "Test.Later", .interfaces = {role}});
        Later::succeed = succeed;
        // Without the reset, the previous round's result would still be there and the check before
        // the frame would fail.
        result.reset();
        Start(std::string(R"({"servicesFacade":{"ignoredInitializationFailureTypes":[")") + ignored + "\"]}}");
        EXPECT_FALSE(result) << "before the frame";
        RunFrames(2);
        EXPECT_EQ(result, expected) << succeed << failsCore << ignored;
        // The next round can only start a stopped Core. After the round that fails there is
        // nothing to shut down.
        if (Core::IsInitialized()) Core::ShutDown(true);
    }
}

TEST_F(CoreTest, APatchOfTheLoggerNodeTakesEffectAtOnce) {
    RegisterServices();
    EXPECT_EQ(
        Start(
            R"({"logger":{"releaseBuildFilterSettings":{"outputType":"FilteredLogger.Output.EngineConsoleOutput"}}})"),
        true);
    Log::Info("shown before");
    EXPECT_TRUE(Logged("shown before"));
    // Applied while Core runs and with no restart before the next log call, so the logger has to
    // pick up the new filter from the change itself.
    Config::ConfigTools::ApplyPatch(R"({"logger":{"releaseBuildFilterSettings":{"typeFilter":4}}})", false);
    Log::Info("hidden after");
    Log::Error("errors still shown");
    EXPECT_FALSE(Logged("hidden after"));
    EXPECT_TRUE(Logged("errors still shown"));
    // The filter belongs to the running Core: once stopped, the same kind of message that was
    // hidden above is logged again.
    Core::Deinitialize();
    Log::Info("shown once stopped");
    EXPECT_TRUE(Logged("shown once stopped"));
}

TEST_F(CoreTest, RefusesACycleOfServices) {
    // The circle is closed by two kinds of dependency: A requires B, and B asks to start after A,
    // so neither could go first. The refusal is an exception out of Initialize, not a false
    // result.
    ServiceCatalog::AddType<Consent>({.name = "A", .required = {"B"}});
    ServiceCatalog::AddType<Assets>({.name = "B", .initializeAfter = {"A"}});
    Core::Initializer().config = Config::ConfigTools::LoadConfig("{}");
    EXPECT_THROW(Core::Initialize(), std::logic_error);
}

}  // namespace
}  // namespace Ambrel
