/*
 * Tests the consent service from configuration to stored status, with scripted views in place of
 * real dialogs. A test sets the scripts, starts Core on a small configuration, asks, and then
 * compares three records: which views were shown and with what, the result of the ask, and the
 * changes announced. Scripts and shows are globals that outlive a Core restart, so tests reset
 * them where it matters. The statuses themselves go through the configured store.
 */
#include "framework/consent/ConsentFixture.h"
#include "framework/consent/ConsentStatusData.h"

namespace Ambrel::Privacy {
namespace {

using enum ConsentType;
using enum ConsentStatus;

// Three scripted views: one for the privacy policy and analytics, one for the age and one for the identifier.
const std::string threeViews = R"("consent": {
    "consentTypeViewConfigurations": [
        {"consentType": "AdvertisingIdentifier", "consentViewTypeName": "Test.View3"},
        {"consentType": "Over16YearsOld", "consentViewTypeName": "Test.View2"},
        {"consentType": "Analytics", "consentViewTypeName": "Test.View1"},
        {"consentType": "PrivacyPolicy", "consentViewTypeName": "Test.View1"},
        {"consentType": "Profiling", "consentViewTypeName": "Test.Missing"}
    ],
    "consentStatusDataTypeName": "Ambrel.Privacy.Data.StoredSettingsConsentStatusData"
})";

// Reduces the recorded shows to view names in order, with a repeat for a view shown twice, so the
// comparison also catches a view asked once per type.
std::vector<std::string> ShownViews() {
    std::vector<std::string> names;
    for (const auto& show : viewShows) names.push_back(show.view);
    return names;
}

class ConsentServiceTest : public ConsentTest {};

TEST_F(ConsentServiceTest, AsksTheViewsInPriorityOrderAndStoresWhatChanged) {
    // The third view has an empty script and hands its statuses back unchanged, so its part of the
    // result is whatever the service passed in.
    viewScripts = {{"Test.View1", {.answer = Granted}}, {"Test.View2", {.answer = Denied}}, {"Test.View3", {}}};
    StartCore(threeViews);
    // The entry with an unknown view is reported and dropped, while the remaining entries keep
    // working.
    EXPECT_TRUE(Logged("consent view type 'Test.Missing' not found"));
    RunFrames(3);
    EXPECT_TRUE(viewShows.empty()) << "nothing is configured to be asked at start";
    // Granted in advance so that the view's Granted is no change for this type, which the list of
    // changes below relies on.
    service->SetConsentStatus(Analytics, Granted);
    changes.clear();

    // The age comes before the identifier although its value is higher; a view is asked for all its types.
    const auto result = Ask(Analytics | AdvertisingIdentifier | Over16YearsOld);
    ASSERT_FALSE(result.Failed()) << result.Error();
    // The configuration lists these views in the opposite order, so the order seen here comes from
    // the service and not from the document.
    EXPECT_EQ(ShownViews(), (std::vector<std::string>{"Test.View1", "Test.View2", "Test.View3"}));
    EXPECT_EQ(viewShows[0].statuses, (ConsentTypeStatuses{{PrivacyPolicy, Unknown}, {Analytics, Granted}}));
    const ConsentTypeStatuses answers{
        {PrivacyPolicy, Granted}, {Analytics, Granted}, {Over16YearsOld, Denied}, {AdvertisingIdentifier, Denied}};
    EXPECT_EQ(*result.ConsentsStatuses(), answers);
    // Analytics was granted already and the identifier follows the device, which refused: only two changed.
    EXPECT_EQ(changes, (ConsentTypeStatuses{{PrivacyPolicy, Granted}, {Over16YearsOld, Denied}}));
    for (const auto& [type, status] : answers) EXPECT_EQ(service->GetConsentStatus(type), status);

    // Nothing to ask shows nothing and ends with no answers.
    viewShows.clear();
    // An empty mask is a success with an empty list, not a failure, so callers can tell it from an
    // ask that went wrong.
    const auto none = Ask(None);
    ASSERT_FALSE(none.Failed());
    EXPECT_TRUE(none.ConsentsStatuses()->empty());
    EXPECT_TRUE(viewShows.empty());
}

TEST_F(ConsentServiceTest, AFailedAskStoresNothing) {
    struct Case {
        const char* name;
        ViewScript second;  // the script of the age view, shown after the privacy view granted
        ConsentType mask;
        const char* error;
    };
    // In the first case the privacy view has already answered Granted when the age view fails with
    // "closed". That answer must be dropped, so statuses may be stored only after the last view
    // has succeeded.
    const Case cases[] = {
        {"the second view fails", {.error = "closed"}, PrivacyPolicy | Over16YearsOld, "closed"},
        {"the second view does not support its type",
         {.supported = PrivacyPolicy},
         PrivacyPolicy | Over16YearsOld,
         "Configuration error. Invalid consent type for view."},
        {"a type without a view",
         {},
         PrivacyPolicy | Profiling,
         "Unable to ask for consent. Unsupported consent type."},
    };
    // One Core serves all cases. That works because each failed ask must leave both statuses
    // Unknown, which is also where the next case begins.
    StartCore(threeViews);
    for (const Case& c : cases) {
        viewScripts = {{"Test.View1", {.answer = Granted}}, {"Test.View2", c.second}};
        changes.clear();
        const auto result = Ask(c.mask);
        EXPECT_TRUE(result.Failed()) << c.name;
        EXPECT_EQ(result.Error(), c.error) << c.name;
        EXPECT_FALSE(result.ConsentsStatuses()) << c.name;
        EXPECT_TRUE(changes.empty()) << c.name;
        EXPECT_EQ(service->GetConsentStatus(PrivacyPolicy), Unknown) << c.name;
        EXPECT_EQ(service->GetConsentStatus(Over16YearsOld), Unknown) << c.name;
    }
}

TEST_F(ConsentServiceTest, StatusesAreReadForSingleTypesOnly) {
    StartCore(threeViews);
    // Writing accepts several types at once, and the last line of the test shows that the status
    // reached Analytics. Reading does not, since the types in a mask may differ.
    service->SetConsentStatus(PrivacyPolicy | Analytics, Granted);
    EXPECT_TRUE(changes.empty()) << "setting by hand is quiet";
    // Both types of the last mask are Granted, yet together they still read as Unknown.
    for (const ConsentType mask : {None, All, PrivacyPolicy | Analytics}) {
        // Counted before each read, because earlier masks have already logged the same text and a
        // plain search would find theirs.
        const int before = LogCount("parameter in form of bitmask");
        EXPECT_EQ(service->GetConsentStatus(mask), Unknown) << ConsentTypeName(mask);
        EXPECT_EQ(LogCount("parameter in form of bitmask"), before + 1) << ConsentTypeName(mask);
    }
    EXPECT_EQ(service->GetConsentStatus(Analytics), Granted);
}

TEST_F(ConsentServiceTest, AsksAtStartOnlyForWhatIsStillUnanswered) {
    const std::string automatic = R"("consent": {
        "consentTypeViewConfigurations": [
            {"consentType": "PrivacyPolicy", "consentViewTypeName": "Test.View1", "askForConsentAutomatically": true},
            {"consentType": "Analytics", "consentViewTypeName": "Test.View1", "askForConsentAutomatically": true},
            {"consentType": "Over16YearsOld", "consentViewTypeName": "Test.View2", "askForConsentAutomatically": true}
        ],
        "consentStatusDataTypeName": "Ambrel.Privacy.Data.StoredSettingsConsentStatusData"
    })";
    // Set before the start, since the automatic ask may show a view as soon as Core runs.
    viewScripts = {{"Test.View1", {.answer = Granted}}, {"Test.View2", {.answer = Granted}}};
    // Writes straight to the store the service will use, as if answered in an earlier run. With
    // the age already settled, its view is not shown, although its script would grant.
    Data::StoredSettingsConsentStatusData().SetConsentStatus(Over16YearsOld, Denied);
    StartCore(automatic);
    ASSERT_TRUE(RunUntil([] { return !viewShows.empty(); }, 5));
    // The view answers one frame after it is shown. The extra frames let that answer be stored and
    // give a wrongly asked second view time to appear.
    RunFrames(5);
    EXPECT_EQ(ShownViews(), std::vector<std::string>{"Test.View1"});
    EXPECT_EQ(service->GetConsentStatus(Analytics), Granted);

    // The answers outlive the process, so the next start asks nothing.
    StopCore();
    Restart();
    // The record of shows survives the restart of Core, so without this the first run's show would
    // be taken for a new one.
    viewShows.clear();
    StartCore(automatic);
    // Nothing is expected to happen, so there is no event to wait for and a fixed number of frames
    // has to do.
    RunFrames(10);
    EXPECT_TRUE(viewShows.empty());
    EXPECT_EQ(service->GetConsentStatus(PrivacyPolicy), Granted);
    EXPECT_EQ(service->GetConsentStatus(Over16YearsOld), Denied);
}

TEST_F(ConsentServiceTest, WithoutViewsOrStoreNothingIsAskedOrKept) {
    // Neither views nor a usable store: the service must still start and answer calls.
    StartCore(R"("consent": {"consentStatusDataTypeName": "Test.NoSuchStore"})");
    RunFrames(3);
    EXPECT_TRUE(Logged("could not create instance of 'Test.NoSuchStore'"));
    EXPECT_TRUE(Logged("'ConsentConfigNode' is not configured"));
    // With no store the status has nowhere to go, so the call is harmless and the read after it
    // gives Unknown.
    service->SetConsentStatus(PrivacyPolicy, Granted);
    EXPECT_EQ(service->GetConsentStatus(PrivacyPolicy), Unknown);
    EXPECT_EQ(Ask(PrivacyPolicy).Error(), "Unable to ask for consent. Unsupported consent type.");
    EXPECT_EQ(Finish(service->OpenConsentManagementAsync()).Error(), "Configuration consent view is not configured.");
}

TEST_F(ConsentServiceTest, TheManagementViewReviewsEveryType) {
    // The view supports the privacy policy only, yet is handed all five types below: the check
    // that fails an ordinary ask does not apply to the management view.
    viewScripts = {{"Test.View1", {.supported = PrivacyPolicy, .answer = Denied}}};
    StartCore(R"("consent": {
        "consentTypeViewConfigurations": [{"consentType": "PrivacyPolicy", "consentViewTypeName": "Test.View1"}],
        "consentManagementViewTypeName": "Test.View1",
        "consentStatusDataTypeName": "Ambrel.Privacy.Data.StoredSettingsConsentStatusData"
    })");
    // One status differs from Unknown, which shows that the view receives the current statuses and
    // not a blank list.
    service->SetConsentStatus(Analytics, Granted);
    const auto result = Finish(service->OpenConsentManagementAsync());
    ASSERT_FALSE(result.Failed()) << result.Error();
    ASSERT_EQ(viewShows.size(), 1u);
    EXPECT_EQ(viewShows[0].statuses, (ConsentTypeStatuses{{PrivacyPolicy, Unknown},
                                                          {Analytics, Granted},
                                                          {Profiling, Unknown},
                                                          {AdvertisingIdentifier, Denied},
                                                          {Over16YearsOld, Unknown}}));
    // Everything but the identifier, which follows the device, is now denied.
    EXPECT_EQ(changes,
              (ConsentTypeStatuses{
                  {PrivacyPolicy, Denied}, {Analytics, Denied}, {Profiling, Denied}, {Over16YearsOld, Denied}}));
}

}  // namespace
}  // namespace Ambrel::Privacy
