/*
 * Checks which address a click on an ad opens and which target gets to handle it. A target
 * receives the click with its tracking link and answers through a callback, true if it handled the
 * click. The answer can come at once or after some frames, so the tests keep it in an optional and
 * run frames until it is filled. A test server counts requests and sends redirects, and an opened
 * address is recognized by its "Would open" log line.
 */
#include <gtest/gtest.h>

#include "CrossPromoFixture.h"
#include "framework/core/JsonObjects.h"
#include "framework/crosspromo/ClickTargets.h"

namespace Ambrel::CrossPromo {
namespace {

struct RedirectCase {
    // Becomes the end of the test's name, for which googletest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* location;  // where the tracking link redirects; empty for a plain 200
    // The word TRACKING stands for the tracking link itself, whose address comes from the server
    // at run time and cannot be written into the table.
    const char* opened;    // what is opened; empty for nothing
};

class RedirectTest : public CrossPromoTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(RedirectTest, FollowsTheTrackingLinkOneStepAndOpensOnlyWhatMayBeOpened) {
    const RedirectCase& test = GetParam();
    const std::string tracking = server.Url("/click/a");
    if (*test.location) {
        server.Redirect("/click/a", test.location);
        server.Serve("/store", "second step");
    } else {
        server.Serve("/click/a", "counted");
    }
    // Stays empty until the target answers, which keeps "no answer yet" apart from "not handled".
    std::optional<bool> handled;
    RedirectAndOpenStoreClickTarget target;
    target.ExecuteClick(AdUnit::EmbeddedSquare, {.clickTrackingUrl = tracking}, [&](bool result) { handled = result; });
    ASSERT_TRUE(RunUntil([&] { return handled.has_value(); }));
    // Exactly one request, so the click is counted once.
    EXPECT_EQ(server.RequestCount("/click/a"), 1);
    EXPECT_EQ(server.RequestCount("/store"), 0) << "only one redirect step is taken";
    const std::string opened = *test.opened ? test.opened : "";
    // The answer is true just when something was opened, also for a plain page without a redirect.
    EXPECT_EQ(*handled, !opened.empty());
    if (opened == "TRACKING") {
        EXPECT_TRUE(Logged("Would open " + tracking));
    } else if (!opened.empty()) {
        EXPECT_TRUE(Logged("Would open " + opened));
    } else {
        EXPECT_FALSE(Logged("Would open"));
    }
}

// Only a link whose host is the store becomes a market address, and capitals in the host do not
// matter. Three cases carry the store's name elsewhere and open unchanged: as the start of a
// longer host, in the query, and before an @, where it is a user name and example.net is the host.
// Redirects to the schemes javascript, file and intent open nothing.
INSTANTIATE_TEST_SUITE_P(
    Locations, RedirectTest,
    ::testing::Values(RedirectCase{"StorePage", "https://play.google.com/store/apps/details?id=com.game.a",
                                   "market://details?id=com.game.a"},
                      RedirectCase{"StoreHostInCapitals", "https://PLAY.google.com/store/apps/details?id=com.game.a",
                                   "market://details?id=com.game.a"},
                      RedirectCase{"LongerHost", "https://play.google.com.example.net/store?id=x",
                                   "https://play.google.com.example.net/store?id=x"},
                      RedirectCase{"StoreOnlyInTheQuery", "https://example.net/?next=play.google.com",
                                   "https://example.net/?next=play.google.com"},
                      RedirectCase{"StoreAsUserName", "https://play.google.com@example.net/?id=x",
                                   "https://play.google.com@example.net/?id=x"},
                      RedirectCase{"OtherHost", "https://example.net/game", "https://example.net/game"},
                      RedirectCase{"NoRedirect", "", "TRACKING"},
                      RedirectCase{"ScriptScheme", "javascript:alert(1)", ""},
                      RedirectCase{"FileScheme", "file:///etc/passwd", ""},
                      RedirectCase{"IntentScheme", "intent://details#Intent;end", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrossPromoTest, AnUnreachableTrackingServerStillLeadsTheUserOn) {
    const std::string tracking = "http://127.0.0.1:9/click";  // nothing listens there
    std::optional<bool> handled;
    // The target is a temporary that is gone at the end of this statement, while the answer comes
    // later, so the pending request must not depend on it.
    RedirectAndOpenStoreClickTarget().ExecuteClick(AdUnit::Banner, {.clickTrackingUrl = tracking},
                                                   [&](bool result) { handled = result; });
    ASSERT_TRUE(RunUntil([&] { return handled.has_value(); }));
    // A failed request still counts as handled, because the tracking link itself is opened
    // instead.
    EXPECT_TRUE(*handled);
    EXPECT_TRUE(Logged("Would open " + tracking));
}

TEST_F(CrossPromoTest, LinksThatAreNoWebAddressesFallThroughEveryTarget) {
    for (const char* link : {"", "not an address", "market://details?id=x", "ftp://example.net/x"}) {
        SCOPED_TRACE(link);
        std::optional<bool> handled;
        RedirectAndOpenStoreClickTarget().ExecuteClick(AdUnit::Banner, {.clickTrackingUrl = link},
                                                       [&](bool result) { handled = result; });
        // An empty optional does not equal false, so this also fails if the callback has not been
        // called yet.
        EXPECT_EQ(handled, false) << "answered at once";
    }
    // Unlike the redirecting target, the default one also takes market addresses. It still
    // declines an empty link and the file scheme.
    for (const auto& [link, opened] : std::vector<std::pair<std::string, bool>>{{"", false},
                                                                                {"file:///etc/passwd", false},
                                                                                {"https://example.net/x", true},
                                                                                {"market://details?id=x", true}}) {
        SCOPED_TRACE(link);
        std::optional<bool> handled;
        DefaultClickTarget().ExecuteClick(AdUnit::Banner, {.clickTrackingUrl = link},
                                          [&](bool result) { handled = result; });
        EXPECT_EQ(handled, opened);
    }
}

// Targets that the dispatch test adds to the real ones.
std::vector<std::string> offered;
// Comes first with priority 200, notes that it was asked and throws without calling done, so the
// service has to move on without an answer.
struct FailingTarget final : IClickTarget {
    std::int32_t Priority() const override { return 200; }
    void Initialize() override {}
    void Deinitialize() override {}
    void ExecuteClick(AdUnit, const DisplayedAdInfo&, TargetDone) override {
        offered.push_back("failing");
        throw std::runtime_error("broken target");
    }
};
// Comes second with 150 and answers false at once. Both targets write to a global list because the
// service creates them from their registration and the test holds no pointer to them.
struct DecliningTarget final : IClickTarget {
    std::int32_t Priority() const override { return 150; }
    void Initialize() override {}
    void Deinitialize() override {}
    void ExecuteClick(AdUnit, const DisplayedAdInfo&, TargetDone done) override {
        offered.push_back("declining");
        done(false);
    }
};

TEST_F(CrossPromoTest, OffersAClickByDescendingPriorityUntilOneHandlesIt) {
    // The lower priority is registered first, so the order "failing", "declining" can come only
    // from sorting by priority.
    Utility::ReflectionUtility::Register<DecliningTarget, IClickTarget>("Test.DecliningTarget");
    Utility::ReflectionUtility::Register<FailingTarget, IClickTarget>("Test.FailingTarget");
    server.Serve("/click/a", "counted");
    auto& service = Start();
    service.ExecuteClick(AdUnit::Banner, {.clickTrackingUrl = ""});
    EXPECT_EQ(offered, (std::vector<std::string>{"failing", "declining"}));
    EXPECT_EQ(LogCount("[cp] Error when processing click.\nbroken target"), 1);
    EXPECT_EQ(LogCount("[cp] Could not find suitable target for invoking click!"), 1)
        << "neither real target takes an empty link";

    // The failing target is asked again, which brings its errors to 2. This time a real target
    // takes the link, so the count of unhandled clicks stays at 1.
    service.ExecuteClick(AdUnit::Banner, {.clickTrackingUrl = server.Url("/click/a")});
    ASSERT_TRUE(RunUntil([&] { return Logged("Would open " + server.Url("/click/a")); }));
    EXPECT_EQ(LogCount("[cp] Error when processing click."), 2);
    EXPECT_EQ(LogCount("[cp] Could not find suitable target for invoking click!"), 1);
}

}  // namespace
}  // namespace Ambrel::CrossPromo
