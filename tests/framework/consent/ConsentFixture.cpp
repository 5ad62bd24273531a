/*
 * Starts and stops Core for the consent tests and turns its asynchronous calls into blocking ones.
 * Both ways of starting meet in one function, which registers the types, hands over the
 * configuration, runs frames until Core reports back and then records status changes. Asks run as
 * routines while the test pumps frames, so a test reads as a plain sequence of steps.
 */
#include "framework/consent/ConsentFixture.h"

#include "framework/core/JsonObjects.h"

namespace Ambrel::Privacy {

namespace {

Pelmora::Routine Await(Pelmora::Task<ConsentViewResult> ask, std::shared_ptr<std::optional<ConsentViewResult>> result) {
    *result = co_await std::move(ask);
}

}  // namespace

void RegisterScriptedViews() {
    // The names given here are what a configuration writes as its view type name, so they must
    // match exactly.
    Utility::ReflectionUtility::Register<ScriptedView<1>, IConsentView>(ScriptedView<1>::Name());
    Utility::ReflectionUtility::Register<ScriptedView<2>, IConsentView>(ScriptedView<2>::Name());
    Utility::ReflectionUtility::Register<ScriptedView<3>, IConsentView>(ScriptedView<3>::Name());
}

std::shared_ptr<IConsentService> ConsentTest::StartCore(const std::string& nodes) {
    return Start(Config::ConfigTools::LoadConfig("{" + nodes + "}"));
}

std::shared_ptr<IConsentService> ConsentTest::StartShippedCore() {
    return Start(Config::ConfigTools::LoadConfig());
}

std::shared_ptr<IConsentService> ConsentTest::Start(std::shared_ptr<Config::Config> config) {
    // The lists of types are the process's; a restart finds them filled.
    static const bool registered = [] {
        RegisterFrameworkCoreTypes();
        RegisterConsentTypes();
        RegisterScriptedViews();
        return true;
    }();
    (void)registered;
    // The configuration has to be in place before Core is initialized, as the services read it
    // while starting.
    Core::Initializer().config = std::move(config);
    std::optional<bool> started;
    Core::Initialize([&](bool result) { started = result; });
    EXPECT_TRUE(RunUntil([&] { return started.has_value(); }));
    service = Core::GetService<IConsentService>();
    EXPECT_TRUE(service);
    if (service) {
        // Subscribed only once Core is up, so changes announced during the start itself are not
        // recorded.
        service->ConsentStatusChanged.Subscribe([this](ConsentType type, ConsentStatus status) {
            changes.push_back({type, status});
        });
    }
    return service;
}

void ConsentTest::StopCore() {
    // The fixture's own reference goes first, so it does not keep the service alive past the
    // shutdown. A second call, such as the one from the destructor after a test stopped Core
    // itself, finds nothing to do.
    service.reset();
    if (Core::IsInitialized()) Core::ShutDown(true);
}

ConsentViewResult ConsentTest::Finish(Pelmora::Task<ConsentViewResult> ask) {
    // Shared with the routine, which may still be waiting when the time limit ends this function
    // and would otherwise write to a dead local.
    auto result = std::make_shared<std::optional<ConsentViewResult>>();
    Pelmora::Routines::Start(nullptr, Await(std::move(ask), result));
    EXPECT_TRUE(RunUntil([&] { return result->has_value(); }, 5));
    // An ask that never ended comes back as a failure, so the caller gets a valid result besides
    // the failed expectation.
    return result->value_or(ConsentViewResult::Failure("the ask never ended"));
}

}  // namespace Ambrel::Privacy
