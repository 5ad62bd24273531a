/*
 * Checks which log lines are shown under different filter configurations, and how exceptions are
 * reported while throwing is switched off. The filter tests parse a JSON text into a configuration
 * node, install it with Log::AddConfig, write lines and then ask the fixture whether they were
 * logged. A line's categories come from the qualified name of the function that writes it, so the
 * namespaces and structs around the helper functions are part of the test input. One test swaps
 * configurations while worker threads keep writing.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/core/FrameworkTest.h"
#include "framework/core/Json.h"
#include "framework/core/LoggerConfiguratorService.h"

namespace Ambrel {

// Stand-ins for code of the framework whose lines the categories tell apart.
namespace Privacy {
// A line written in Initialize falls under Ambrel.Privacy and Ambrel.Privacy.ConsentService, so
// renaming this struct or its namespace changes which filters match.
struct ConsentService {
    static void Initialize(Log::Priority priority) { Log::Info("consent line", priority); }
};
// Shares Ambrel.Privacy with ConsentService but has no filter of its own in these tests, so the
// wider category decides for it.
struct ConsentView {
    static void Show() { Log::Info("view line"); }
};
}  // namespace Privacy

namespace {

using FilteredLoggerConfigurator::LoggerConfiguratorConfigNode;

// Parses the JSON into a property tree and applies that tree to a fresh node. Callers keep the
// shared pointer because Log::RemoveConfig finds the configuration again by its address.
std::shared_ptr<LoggerConfiguratorConfigNode> Node(std::string_view json) {
    auto node = std::make_shared<LoggerConfiguratorConfigNode>();
    Serialization::Json::Json::UpdateFromPropertyTree(*Serialization::Json::Json::GetPropertyTreeFromJson(json), *node);
    return node;
}

class LogTest : public FrameworkTest {};

TEST_F(LogTest, TheBuiltInOutputShowsEverySeverityAtAnyPriority) {
    Log::Info("info line", 0);
    Log::Warning("warning line", 99);
    // The leading number is not an argument of the format: {0} takes 1 and {1} takes "two", which
    // gives "error 1 of two".
    Log::ErrorFormat(7, "error {0} of {1}", 1, "two");
    Log::Info([] { return std::string("built line"); });
    for (const char* line : {"info line", "warning line", "error 1 of two", "built line"}) EXPECT_TRUE(Logged(line));
    EXPECT_TRUE(Log::CanDisplayLog(Log::Severity::Info, 1000));
}

TEST_F(LogTest, TheDeepestMatchingCategoryDecides) {
    // ConsentService lies inside both categories. Filter 4 would hide its info line and filter 7
    // shows it, so the result tells which entry was used.
    const auto node = Node(R"({"customCategories":[
        {"category":"Ambrel.Privacy","logTypeFilter":4},
        {"category":"Ambrel.Privacy.ConsentService","logTypeFilter":7,"minimumPriority":5}]})");
    Log::AddConfig(node);
    // Priority 5 equals the minimum and is shown, so the bound is inclusive. Priority 4 is one
    // below it, and the count stays at 1.
    Privacy::ConsentService::Initialize(5);
    EXPECT_EQ(LogCount("consent line"), 1);
    Privacy::ConsentService::Initialize(4);
    EXPECT_EQ(LogCount("consent line"), 1);
    // ConsentView matches just the wider category, whose filter 4 hides info lines.
    Privacy::ConsentView::Show();
    EXPECT_FALSE(Logged("view line"));
    Log::Info("a line of the tests");  // matches no category
    EXPECT_TRUE(Logged("a line of the tests"));

    // Builders and formats run only for outputs that show the line.
    int built = 0;
    Log::SetAutogenerateCategories(true);
    [&] { Privacy::ConsentView::Show(); }();
    // The category is passed by hand here, and its filter hides info lines. A hidden line leaves
    // no trace in the log, so the counter inside the builder is what shows whether the text was
    // built for nothing.
    Log::Write(Log::Severity::Info, 0,
               [&] {
                   ++built;
                   return std::string("hidden");
               },
               {"Ambrel.Privacy"}, {});
    EXPECT_EQ(built, 0);
}

TEST_F(LogTest, InstallingTwiceWarnsAndRemovingBringsTheBuiltInOutputBack) {
    const auto node = Node(R"({"releaseBuildFilterSettings":{"typeFilter":6}})");
    Log::AddConfig(node);
    // Adding the same node again warns, and the count of 1 shows that the first call was silent.
    Log::AddConfig(node);
    EXPECT_EQ(LogCount("You are trying to load already loaded config."), 1);
    Log::Info("while replaced");
    EXPECT_FALSE(Logged("while replaced"));
    EXPECT_FALSE(Log::CanDisplayLog(Log::Severity::Info));
    // One removal is enough after two calls of AddConfig, so the repeated one did not install the
    // node a second time.
    Log::RemoveConfig(node.get());
    Log::Info("after removal");
    EXPECT_TRUE(Logged("after removal"));
}

TEST_F(LogTest, WarnsOfRepeatedCategoriesAndKeepsTheFirst) {
    // The filters are opposites, 7 and 0, so the info line from ConsentView appears if the first
    // entry wins and is missing if the second does.
    const auto node = Node(R"({"customCategories":[
        {"category":"Ambrel.Privacy","logTypeFilter":7},{"category":"Ambrel.Privacy","logTypeFilter":0}]})");
    Log::AddConfig(node);
    EXPECT_TRUE(Logged("contains duplicate categories:\nAmbrel.Privacy\nFirst found category will be used"));
    Privacy::ConsentView::Show();
    EXPECT_TRUE(Logged("view line"));
}

TEST_F(LogTest, CategoriesComeFromTheQualifiedFunctionName) {
    // Pairs a function signature with its expected categories, outermost first. Return type,
    // parameters, template arguments, the anonymous namespace and lambdas add no category:
    // Ambrel::Web::{anonymous}::Send(std::string)::<lambda()> yields Ambrel, Ambrel.Web and
    // Ambrel.Web.Send.
    const struct {
        std::string_view function;
        std::vector<std::string> categories;
    } cases[] = {
        {"void Ambrel::Privacy::ConsentService::Initialize(int)",
         {"Ambrel", "Ambrel.Privacy", "Ambrel.Privacy.ConsentService", "Ambrel.Privacy.ConsentService.Initialize"}},
        {"static std::vector<int> Ambrel::Cache<std::map<int, int> >::Get(const Key&) const",
         {"Ambrel", "Ambrel.Cache", "Ambrel.Cache.Get"}},
        {"Ambrel::Web::{anonymous}::Send(std::string)::<lambda()>", {"Ambrel", "Ambrel.Web", "Ambrel.Web.Send"}},
        {"int main()", {"main"}},
    };
    for (const auto& [function, categories] : cases) EXPECT_EQ(Log::CategoriesOf(function), categories) << function;
}

// Workers write lines while the main thread installs and removes configurations.
TEST_F(LogTest, WorkersMayLogWhileTheOutputsChange) {
    // Read by the workers while the main thread sets it, so it has to be atomic, as does the line
    // count shared by the workers.
    std::atomic<bool> stop = false;
    std::atomic<int> lines = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 3; ++worker) {
        workers.emplace_back([&] {
            while (!stop) {
                Log::Warning("worker line");
                ++lines;
            }
        });
    }
    // Runs at least 200 rounds and goes on until 300 lines are written. Without the second
    // condition the rounds could be over before a worker had started.
    for (int round = 0; round < 200 || lines < 300; ++round) {
        const auto node = Node(R"({"customCategories":[{"category":"Ambrel.Privacy","logTypeFilter":4}]})");
        Log::AddConfig(node);
        // The test's own reference to the node ends with this round, while a worker may still be
        // in the middle of a line.
        Log::RemoveConfig(node.get());
    }
    stop = true;
    // The workers use stop and lines by reference, and destroying a thread that is still joinable
    // would end the process, so they are joined before the test returns.
    for (auto& worker : workers) worker.join();
    EXPECT_TRUE(Logged("worker line"));
}

TEST_F(LogTest, ExceptionsAreReportedInsteadOfThrownWhileDiagnosticsSaySo) {
    Exceptions::Throw(std::runtime_error("before initialization"));
    EXPECT_TRUE(Logged("Exception has not been thrown! before initialization"));

    const auto diagnostics = Serialization::Json::Json::GetPropertyTreeFromJson(R"({"throwExceptions":"False"})");
    // The value is the text "False" with a capital letter, and it still counts as false.
    Exceptions::Initialize(diagnostics);
    std::vector<std::string> raised;
    Exceptions::WouldThrow().Subscribe([&](const std::exception& error) { raised.push_back(error.what()); });
    EXPECT_NO_THROW(Exceptions::Throw(std::logic_error("reported")));
    EXPECT_EQ(raised, std::vector<std::string>{"reported"});

    // Changes the same tree that was handed to Initialize. The next Throw follows the new value,
    // so the setting is not fixed at initialization.
    diagnostics->Update(*Serialization::Json::Json::GetPropertyTreeFromJson(R"({"throwExceptions":"true"})"));
    EXPECT_THROW(Exceptions::Throw(std::logic_error("thrown")), std::logic_error);

    Exceptions::Initialize(Serialization::Json::Json::GetPropertyTreeFromJson("{}"));
    EXPECT_TRUE(Exceptions::ThrowsExceptions());  // a missing value counts as true
}

}  // namespace
}  // namespace Ambrel
