/*
 * Sends real requests through the HTTP client to a server on the loopback address and checks the
 * outcome the callbacks report. A test first sets up the server's routes, then sends, and then
 * runs frames until the response has arrived. Send returns at once with a shared record that the
 * callbacks fill in, while Exchange also waits and checks that the request finished exactly once.
 * Tests that need to act while a request is under way use Send and the stored transfer handle.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Pelmora {
namespace {

using namespace std::chrono_literals;

class HttpTest : public EngineTest {
protected:
    // What the callbacks of one request have told so far. The response stays empty until the
    // request finishes, and the count shows whether it finished more than once.
    struct Outcome {
        std::optional<HttpResponse> response;
        int finishedCount = 0;
        std::vector<float> progress;
    };

    std::shared_ptr<Outcome> Send(HttpRequest request) {
        // The callbacks hold their own share of the record, so it stays valid even when the caller
        // drops the returned pointer, as the quitting test does.
        auto outcome = std::make_shared<Outcome>();
        // The member keeps the handle of the latest request only. A second Send replaces the first
        // one's handle.
        transfer =
            Http::Start(std::move(request), {.progress = [outcome](float share) { outcome->progress.push_back(share); },
                                             .finished =
                                                 [outcome](const HttpResponse& response) {
                                                     outcome->response = response;
                                                     ++outcome->finishedCount;
                                                 }});
        return outcome;
    }

    HttpResponse Exchange(HttpRequest request) {
        const auto outcome = Send(std::move(request));
        EXPECT_TRUE(RunUntil([&] { return outcome->response.has_value(); }));
        // A few more frames give a wrong second finish the chance to show up before the count is
        // checked.
        RunFrames(3);
        EXPECT_EQ(outcome->finishedCount, 1);
        // After a timeout the caller gets a default response instead of an access to an empty
        // optional, so the test fails but does not crash.
        return outcome->response.value_or(HttpResponse{});
    }

    // The files in the data folder, hidden ones included.
    std::vector<std::string> FilesInDataFolder() const {
        std::vector<std::string> names;
        // The iterator also returns names that begin with a dot, so a leftover partial download
        // cannot hide. Its order is unspecified, so a list of several names would need sorting
        // before a comparison.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Declared before the handle, so the handle is destroyed first and the server is still there
    // at that moment.
    LoopbackServer server;
    std::shared_ptr<HttpTransfer> transfer;
};

TEST_F(HttpTest, AnswersAndFailuresAreTold) {
    server.Serve("/hello", "hi there", "text/plain", 200, {{"X-Kind", "greeting"}});
    server.Serve("/missing", "no such page", "text/plain", 404);
    server.Redirect("/moved", "/hello");
    server.Redirect("/away", "ftp://127.0.0.1/file");
    server.Redirect("/loop", "/loop");
    server.CutOff("/broken", std::string(1000, 'x'), 300);

    struct Case {
        std::string path;
        HttpFailure failure;
        int status;
        std::string body;
    };
    // A failure keeps the status that had already arrived: 302 for a redirect that was not
    // completed, 200 for a body that broke off after its headers.
    const Case cases[] = {
        {"/hello", HttpFailure::None, 200, "hi there"}, {"/missing", HttpFailure::None, 404, "no such page"},
        {"/moved", HttpFailure::None, 200, "hi there"}, {"/away", HttpFailure::Network, 302, ""},
        {"/loop", HttpFailure::Network, 302, ""},       {"/broken", HttpFailure::Network, 200, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        const auto response = Exchange({.url = server.Url(test.path)});
        EXPECT_EQ(response.failure, test.failure);
        EXPECT_EQ(response.status, test.status);
        if (test.failure == HttpFailure::None)
            EXPECT_EQ(response.body, test.body);
        else
            EXPECT_FALSE(response.error.empty());
    }
    // The server sends "X-Kind" and the test asks for "x-kind": the lookup ignores case.
    EXPECT_EQ(Exchange({.url = server.Url("/hello")}).Header("x-kind"), "greeting");
    // Only the two redirects that stay on http were followed.
    EXPECT_EQ(server.RequestCount("/hello"), 3);
}

TEST_F(HttpTest, OnlyWebAddressesAreSpoken) {
    Files::WriteAtomically(dataFolder / "secret.txt", "local");
    for (const std::string& url : {"file://" + (dataFolder / "secret.txt"), std::string("ftp://127.0.0.1/"),
                                   std::string("gopher://127.0.0.1/"), std::string("not a url")}) {
        SCOPED_TRACE(url);
        const auto response = Exchange({.url = url});
        EXPECT_EQ(response.failure, HttpFailure::Network);
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(HttpTest, UntrustedCertificatesAreRefused) {
    LoopbackServer secure(LoopbackServer::Scheme::UntrustedHttps);
    secure.Serve("/hello", "secret");
    const auto response = Exchange({.url = secure.Url("/hello")});
    EXPECT_EQ(response.failure, HttpFailure::Network);
    // The error has to name the certificate. A refused connection would also be a Network failure
    // and would prove nothing about the check.
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    EXPECT_TRUE(response.body.empty());
    // The connection ends during the handshake, before the path or any header has been sent.
    EXPECT_EQ(secure.RequestCount("/hello"), 0);
}

TEST_F(HttpTest, SendsMethodHeadersAndBody) {
    server.Serve("/post", "{\"ok\":true}", "application/json");
    const auto response = Exchange({.method = "POST",
                                    .url = server.Url("/post?a=1"),
                                    .headers = {{"Content-Type", "application/json"}, {"X-Token", "t"}},
                                    .body = std::string(5000, 'b')});
    EXPECT_EQ(response.status, 200);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, std::string(5000, 'b'));
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].Header("X-Token"), "t");
    // The route is "/post" and the request went to "/post?a=1", so the query is kept apart from
    // the path and does not affect which route answers.
    EXPECT_EQ(requests[0].query, (LoopbackServer::Headers{{"a", "1"}}));
}

TEST_F(HttpTest, StallsAndSlowAnswersTimeOut) {
    server.Stall("/stall", std::string(100, 's'), 10);
    // Forty bytes at 20 ms each take about 800 ms, well over the 300 ms allowed below. Data keeps
    // coming, so it is the limit on the whole exchange that ends this one, while the stalled
    // answer is ended by the limit on silence.
    server.Trickle("/slow", std::string(40, 't'), 20ms);
    EXPECT_EQ(Exchange({.url = server.Url("/stall"), .stallTimeout = 300ms}).failure, HttpFailure::Timeout);
    EXPECT_EQ(Exchange({.url = server.Url("/slow"), .timeout = 300ms}).failure, HttpFailure::Timeout);
}

TEST_F(HttpTest, AnswerThatKeepsComingNeverStalls) {
    // The answer takes about 2 s in all, four times the stall limit, but the gaps of 50 ms stay
    // far below 500 ms. The stall limit must therefore start again whenever data arrives.
    server.Trickle("/slow", std::string(40, 't'), 50ms);
    const auto outcome = Send({.url = server.Url("/slow"), .stallTimeout = 500ms});
    ASSERT_TRUE(RunUntil([&] { return outcome->response.has_value(); }));
    EXPECT_TRUE(outcome->response->Answered());
    EXPECT_EQ(outcome->response->body, std::string(40, 't'));
    ASSERT_FALSE(outcome->progress.empty());
    // Shares may repeat but never go back, and the last one reported is exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(outcome->progress));
    EXPECT_EQ(outcome->progress.back(), 1.0f);
}

TEST_F(HttpTest, DownloadsReplaceTheFileOnlyWhenWhole) {
    const std::string destination = dataFolder / "file.bin";
    server.Serve("/file", "new content", "application/octet-stream");
    server.Serve("/gone", "error page", "text/plain", 404);
    server.CutOff("/broken", std::string(1000, 'x'), 400);

    EXPECT_TRUE(Exchange({.url = server.Url("/file"), .destinationPath = destination}).Answered());
    EXPECT_EQ(Files::Read(destination), "new content");

    // Both failing downloads aim at the file that the first one wrote, so its content shows
    // whether they touched it. The error page goes into the response body instead.
    const auto missing = Exchange({.url = server.Url("/gone"), .destinationPath = destination});
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "error page");
    EXPECT_EQ(Exchange({.url = server.Url("/broken"), .destinationPath = destination}).failure, HttpFailure::Network);

    EXPECT_EQ(Files::Read(destination), "new content");
    // No partial file may remain beside the finished one, neither from the 404 nor from the answer
    // that broke off.
    EXPECT_EQ(FilesInDataFolder(), std::vector<std::string>{"file.bin"});
}

TEST_F(HttpTest, DownloadIntoAFolderThatCannotBeWrittenFails) {
    // A plain file stands where the path needs a folder, so the destination cannot be created
    // although the server answers normally.
    Files::WriteAtomically(dataFolder / "plain", "a file, not a folder");
    server.Serve("/file", "content");
    const auto response = Exchange({.url = server.Url("/file"), .destinationPath = dataFolder / "plain/inside.bin"});
    EXPECT_EQ(response.failure, HttpFailure::FileError);
}

TEST_F(HttpTest, CancelledRequestFinishesOnce) {
    server.Stall("/stall", std::string(100, 's'), 10);
    const auto outcome = Send({.url = server.Url("/stall")});
    RunFrames(5);
    // The second call must change nothing. The result still arrives through the finished callback,
    // so the test goes on running frames after cancelling.
    transfer->Cancel();
    transfer->Cancel();
    ASSERT_TRUE(RunUntil([&] { return outcome->response.has_value(); }));
    RunFrames(5);
    EXPECT_EQ(outcome->response->failure, HttpFailure::Cancelled);
    EXPECT_EQ(outcome->finishedCount, 1);
}

TEST_F(HttpTest, QuittingWithRequestsInFlightIsPrompt) {
    server.Stall("/stall", std::string(100, 's'), 10);
    const auto outcome = Send({.url = server.Url("/stall")});
    // These replace the stored handle, so the first three of the four requests go on without one
    // here. The record above belongs to the first.
    for (int index = 0; index < 3; ++index) Send({.url = server.Url("/stall")});
    RunFrames(10);
    const auto start = std::chrono::steady_clock::now();
    Quit();
    // The server would leave all four requests waiting and they set no timeout of their own, so
    // quitting has to break them off.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Quitting drops the requests without calling finished, unlike Cancel, which reports a
    // Cancelled response.
    EXPECT_EQ(outcome->finishedCount, 0);
    // The handle outlives the engine and may still be cancelled.
    transfer->Cancel();
}

}  // namespace
}  // namespace Pelmora
