/*
 * Sends web requests to a loopback HTTP server and checks both ends: what the server received and
 * what the request reported. Watch records a request's events in a Trace, and Exchange adds the
 * Send callback to the same list, so that their order can be compared. Payload encoding is tested
 * first, without a server. The last two tests call Send directly, since they need a second Send,
 * an abort or a quit while a request is in flight.
 */
#include <chrono>

#include "framework/core/ThreadUtility.h"
#include "framework/core/web/WebRequest.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Ambrel::Web {
namespace {

using Pelmora::LoopbackServer;

struct Query {
    std::string name;
    int count = 0;

    template <class Fields>
    void Describe(Fields& fields) {
        // The order of these calls sets the order of the keys in the JSON: name first, then count.
        fields("name", name);
        fields("count", count);
    }
};

TEST(WebRequestPayload, EncodesQueriesAndJson) {
    // Parameters keep their order. A space becomes %20 and not +, and ä is escaped byte by byte as
    // %C3%A4, while letters, digits and -._~ stay as they are. An empty set gives an empty text,
    // without a lone question mark.
    const std::pair<UrlEncodedPayload::Parameters, std::string> queries[] = {
        {{{"a", "x y"}, {"b", "\xC3\xA4"}}, "?a=x%20y&b=%C3%A4"},
        {{}, ""},
        {{{"keep", "AZaz09-._~"}, {"escape", "/?&=+%"}}, "?keep=AZaz09-._~&escape=%2F%3F%26%3D%2B%25"},
    };
    for (const auto& [parameters, text] : queries) {
        const auto payload = UrlEncodedPayload::CreateFromDictionary(parameters);
        EXPECT_EQ(payload->Payload(), text);
        EXPECT_TRUE(payload->AttachToUri());
        EXPECT_FALSE(payload->BinaryData());
    }

    const auto json = Serialization::Json::JsonPayload::CreatePostFromObject(Query{"ä", 2});
    // Unlike the query above, JSON carries the two UTF-8 bytes of ä unescaped.
    EXPECT_EQ(json->Payload(), "{\"name\":\"\xC3\xA4\",\"count\":2}");
    EXPECT_EQ(json->BinaryData(), json->Payload());
    EXPECT_EQ(json->ContentType(), "application/json");
    EXPECT_EQ(json->DefaultMethod(), "POST");
    EXPECT_FALSE(json->AttachToUri());
}

class WebRequestTest : public Pelmora::EngineTest {
protected:
    // Events can be delivered through the main thread's queue, so this thread is registered as the
    // main one and callbacks still waiting are run before the test starts.
    WebRequestTest() {
        Utility::ThreadUtility::SetMainThreadId();
        Utility::ThreadUtility::InvokeAwaitingCallbacks();
    }

    // What the request reported, in order.
    struct Trace {
        std::vector<std::string> events;
    };

    // The handlers hold the trace and not the request, so watching adds no owner that would keep
    // the request alive.
    std::shared_ptr<Trace> Watch(WebRequest& request) {
        auto trace = std::make_shared<Trace>();
        request.Succeeded.Subscribe([trace] { trace->events.push_back("Succeeded"); });
        request.Failed.Subscribe([trace] { trace->events.push_back("Failed"); });
        request.Executed.Subscribe([trace] { trace->events.push_back("Executed"); });
        return trace;
    }

    // Sends, lets go of the request and waits for its callback.
    std::vector<std::string> Exchange(std::shared_ptr<WebRequest> request, std::optional<WebResponse>& response) {
        const auto trace = Watch(*request);
        bool called = false;
        // The callback writes to `response` and `called` by reference, so the wait for it has to
        // stay inside this function.
        request->Send([&, trace](WebRequest& sent) {
            trace->events.push_back("callback");
            response = sent.Response;
            called = true;
        });
        request.reset();
        EXPECT_TRUE(RunUntil([&] { return called; }));
        RunFrames(3);
        return trace->events;
    }

    LoopbackServer server;
};

TEST_F(WebRequestTest, PayloadsDecideMethodAddressAndBody) {
    server.Serve("/api", "{}", "application/json");
    std::optional<WebResponse> response;

    auto get = WebRequest::Create(server.Url("/api"), UrlEncodedPayload::CreateFromDictionary({{"q", "a b"}}));
    get->SetRequestHeader("X-Trace", "first");
    get->SetRequestHeader("X-Trace", "second");
    get->SetRequestHeader("User-Agent", "Pelmora");
    get->Authorization = "Bearer token";
    Exchange(get, response);

    auto post =
        WebRequest::Create(server.Url("/api"), Serialization::Json::JsonPayload::CreatePostFromObject(Query{"n", 1}));
    Exchange(post, response);

    // Exchange waits for each answer, so the GET is in the list before the POST.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, (LoopbackServer::Headers{{"q", "a b"}}));
    EXPECT_EQ(requests[0].Header("X-Trace"), "second");
    EXPECT_EQ(requests[0].Header("User-Agent"), "Pelmora");
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer token");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_TRUE(requests[1].query.empty());
    EXPECT_EQ(requests[1].body, "{\"name\":\"n\",\"count\":1}");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");
}

TEST_F(WebRequestTest, EveryOutcomeEndsOnceInOrder) {
    server.Serve("/ok", "fine", "text/plain", 200, {{"X-Answer", "42"}});
    server.Serve("/missing", "no such thing", "text/plain", 404);
    server.Serve("/broken", "oops", "text/plain", 500);
    server.CutOff("/cut", std::string(500, 'c'), 100);
    server.Redirect("/elsewhere", "ftp://127.0.0.1/file");
    server.Stall("/stall", std::string(100, 's'), 1);

    struct Case {
        std::string path;
        bool success;
        int code;
        std::string text;
        bool dispatchThroughQueue;
    };
    // `/ok` runs with and without the queue and must report the same either way. `/cut` and
    // `/stall` expect code 200 although they fail, because the status arrives before the body
    // breaks off; the code alone doesn't tell success. `/elsewhere` keeps the 302 of the redirect,
    // since its ftp target is not followed.
    const Case cases[] = {
        {"/ok", true, 200, "fine", false},
        {"/ok", true, 200, "fine", true},
        {"/missing", false, 404, "no such thing", false},
        {"/broken", false, 500, "oops", true},
        {"/cut", false, 200, "", false},
        {"/elsewhere", false, 302, "", false},
        {"/stall", false, 200, "", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        auto request = WebRequest::Create(server.Url(test.path));
        request->Timeout = 500;
        request->DispatchEventsInMainThread = test.dispatchThroughQueue;
        std::optional<WebResponse> response;
        const auto events = Exchange(request, response);
        const std::vector<std::string> expected = {test.success ? "Succeeded" : "Failed", "Executed", "callback"};
        EXPECT_EQ(events, expected);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->success, test.success);
        EXPECT_EQ(response->code, test.code);
        // The body is compared only for complete answers; `/cut`, `/stall` and `/elsewhere` fail
        // with a code below 400 and skip this.
        if (test.success || test.code >= 400) {
            EXPECT_EQ(response->Text, test.text);
        }
        EXPECT_EQ(response->message.empty(), test.success);
    }
}

TEST_F(WebRequestTest, AnswersHeadersAndRefusesASecondSend) {
    server.Serve("/ok", "fine", "text/plain", 200, {{"X-Answer", "42"}});
    const auto request = WebRequest::Create(server.Url("/ok"));
    EXPECT_EQ(request->GetResponseHeader("X-Answer"), std::nullopt);
    int callbacks = 0;
    request->Send([&](WebRequest&) { ++callbacks; });
    // A second Send is ignored along with its callback: both counts below stay at 1.
    request->Send([&](WebRequest&) { ++callbacks; });
    ASSERT_TRUE(RunUntil([&] { return request->HasResponse(); }));
    RunFrames(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(server.RequestCount("/ok"), 1);
    // Header names are matched without regard to case, so x-answer finds X-Answer.
    EXPECT_EQ(request->GetResponseHeader("x-answer"), "42");
}

TEST_F(WebRequestTest, AbortAndQuitEndRequestsInFlight) {
    server.Stall("/stall", std::string(100, 's'), 1);
    auto aborted = WebRequest::Create(server.Url("/stall"));
    // A Timeout of 0 must leave the stalled request waiting, so that Abort is what ends it.
    aborted->Timeout = 0;
    const auto trace = Watch(*aborted);
    aborted->Send();
    RunFrames(3);
    aborted->Abort();
    ASSERT_TRUE(RunUntil([&] { return aborted->HasResponse(); }));
    RunFrames(3);
    EXPECT_EQ(trace->events, (std::vector<std::string>{"Failed", "Executed"}));
    EXPECT_FALSE(aborted->Response->success);

    bool called = false;
    auto pending = WebRequest::Create(server.Url("/stall"));
    pending->Timeout = 0;
    pending->Send([&](WebRequest&) { called = true; });
    // The test gives up its only handle here. Quit then has to end the request without running its
    // callback.
    pending.reset();
    RunFrames(3);
    Quit();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Ambrel::Web
