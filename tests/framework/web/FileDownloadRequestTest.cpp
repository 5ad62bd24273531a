/*
 * Downloads files from a loopback HTTP server and checks what a finished request leaves behind:
 * events, status code, error text and the file on disk. Run attaches a Trace to a request's
 * events, starts it and runs frames until Completed is set; the tests then compare that Trace and
 * the request's own fields. The refused and the cancelled download are started by hand, because
 * there the moment of the failure or of the cancel matters.
 */
#include <chrono>

#include "engine/io/Files.h"
#include "framework/core/ThreadUtility.h"
#include "framework/core/web/FileDownloadRequest.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Ambrel::Web {
namespace {

using namespace std::chrono_literals;
using Pelmora::LoopbackServer;

TEST(FileDownloaderStatusCode, MapsHttpStatusesAndNamesCodes) {
    // Success is expected for 200 to 299 and a server error for 500 to 599; anything else, even 0
    // or 600, becomes 400. The pairs sit at the borders, such as 199 and 200.
    const std::pair<int, int> statuses[] = {{199, 400}, {200, 0},   {299, 0},   {300, 400}, {404, 400},
                                            {500, 500}, {599, 500}, {600, 400}, {0, 400}};
    for (const auto& [status, code] : statuses)
        EXPECT_EQ(FileDownloaderStatusCode::AnalyzeHttpStatusCode(status), code);
    EXPECT_EQ(FileDownloaderStatusCode::GetMessage(2), "Request timed out.");
    EXPECT_EQ(FileDownloaderStatusCode::GetMessage(401), "Web request has been cancelled.");
    EXPECT_EQ(FileDownloaderStatusCode::GetMessage(3), std::nullopt);
}

class FileDownloadRequestTest : public Pelmora::EngineTest {
protected:
    // Callbacks still queued are run here, once this thread is named the main one, so that they
    // don't fire in the middle of the test.
    FileDownloadRequestTest() {
        Utility::ThreadUtility::SetMainThreadId();
        Utility::ThreadUtility::InvokeAwaitingCallbacks();
    }

    struct Trace {
        std::vector<std::string> events;
        std::vector<float> progress;
    };

    // The handlers share ownership of the trace, so they can still write to it after Run has
    // returned. They are attached before StartDownload because a refused download fails inside
    // that call.
    std::shared_ptr<Trace> Run(const std::shared_ptr<FileDownloadRequest>& download) {
        auto trace = std::make_shared<Trace>();
        download->Succeded.Subscribe([trace] { trace->events.push_back("Succeded"); });
        download->Failed.Subscribe([trace] { trace->events.push_back("Failed"); });
        download->Executed.Subscribe([trace] { trace->events.push_back("Executed"); });
        download->DownloadProgressChangedTo.Subscribe([trace](float share) { trace->progress.push_back(share); });
        download->StartDownload();
        EXPECT_TRUE(RunUntil([&] { return download->Completed; }));
        // A few more frames give a late or repeated event the chance to show up in the trace.
        RunFrames(3);
        return trace;
    }

    LoopbackServer server;
};

TEST_F(FileDownloadRequestTest, DownloadsWholeFiles) {
    server.Serve("/files/banner.bin", std::string(5000, 'b'), "application/octet-stream");
    // The query is not part of the file name: `banner.bin?v=2` has to be stored as banner.bin in
    // the data folder.
    const auto download =
        FileDownloadRequest::Create(server.Url("/files/banner.bin?v=2"), Utility::TargetDirectory::PersistentDataPath);
    EXPECT_EQ(download->DestinationPath(), dataFolder / "banner.bin");
    const auto trace = Run(download);
    EXPECT_EQ(trace->events, (std::vector<std::string>{"Succeded", "Executed"}));
    EXPECT_EQ(download->StatusCode, FileDownloaderStatusCode::Success);
    EXPECT_EQ(Pelmora::Files::Read(dataFolder / "banner.bin"), std::string(5000, 'b'));
    ASSERT_FALSE(trace->progress.empty());
    EXPECT_EQ(trace->progress.back(), 1.0f);
    EXPECT_EQ(download->DownloadProgress, 1.0f);
}

TEST_F(FileDownloadRequestTest, ExistingFileIsKeptUnlessOverwriteIsAsked) {
    server.Serve("/file", "new");
    const std::string destination = dataFolder / "nested/file";
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(destination, "old"));

    const auto refused = FileDownloadRequest::Create(server.Url("/file"), destination);
    bool failedAtOnce = false;
    refused->Failed.Subscribe([&] { failedAtOnce = true; });
    refused->StartDownload();
    // No frame has run since StartDownload, so the refusal has to come from within the call.
    EXPECT_TRUE(failedAtOnce);
    EXPECT_EQ(refused->StatusCode, FileDownloaderStatusCode::FileAlreadyExist);
    EXPECT_EQ(refused->Error, "Destination target file (" + destination +
                                  ") exists. Set OverwriteIfExists to true, if you want to enable file overwrites.");

    const auto allowed = FileDownloadRequest::Create(server.Url("/file"), destination);
    allowed->OverwriteIfExists = true;
    Run(allowed);
    EXPECT_EQ(allowed->StatusCode, FileDownloaderStatusCode::Success);
    EXPECT_EQ(Pelmora::Files::Read(destination), "new");
    // Two downloads were started but one request arrived: the refused one has to stop before it
    // contacts the server.
    EXPECT_EQ(server.RequestCount("/file"), 1);
}

TEST_F(FileDownloadRequestTest, FailuresCarryTheirCodes) {
    server.Serve("/missing", "gone", "text/plain", 404);
    server.Serve("/broken", "oops", "text/plain", 503);
    server.CutOff("/cut", std::string(1000, 'c'), 200);
    server.Stall("/stall", std::string(1000, 's'), 10);
    server.Redirect("/elsewhere", "file:///etc/hostname");

    struct Case {
        std::string path;
        int code;
        std::string error;  // checked when given
    };
    const Case cases[] = {
        {"/missing", FileDownloaderStatusCode::BadWebRequest, ""},
        {"/broken", FileDownloaderStatusCode::ServerError, ""},
        {"/cut", FileDownloaderStatusCode::UnknownError, ""},
        {"/stall", FileDownloaderStatusCode::Timeout, "Request timed out."},
        {"/elsewhere", FileDownloaderStatusCode::BadWebRequest, ""},
        {"/closed", FileDownloaderStatusCode::BadWebRequest, ""},
    };
    // The cases share one destination and don't allow overwriting. A file left by one would turn
    // the next result into FileAlreadyExist, so each pass checks that out.bin is absent.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        // `/closed` is not a route of the server; it stands for a loopback port where no listener
        // is expected, so the connection itself fails.
        const std::string url = test.path == "/closed" ? "http://127.0.0.1:1/file" : server.Url(test.path);
        const auto download = FileDownloadRequest::Create(url, dataFolder / "out.bin", 400);
        const auto trace = Run(download);
        EXPECT_EQ(trace->events, (std::vector<std::string>{"Failed", "Executed"}));
        EXPECT_EQ(download->StatusCode, test.code);
        EXPECT_FALSE(download->Error.empty());
        if (!test.error.empty()) {
            EXPECT_EQ(download->Error, test.error);
        }
        EXPECT_FALSE(Pelmora::Files::Exists(dataFolder / "out.bin"));
    }
}

TEST_F(FileDownloadRequestTest, SlowProgressNeverTimesOutButCancellingEnds) {
    server.Trickle("/slow", std::string(30, 't'), 60ms);
    // Thirty bytes sent 60 ms apart take about 1.8 s, far more than the limit of 500. Success
    // therefore requires that arriving data holds the timeout off.
    const auto slow = FileDownloadRequest::Create(server.Url("/slow"), dataFolder / "slow.bin", 500);
    Run(slow);
    EXPECT_EQ(slow->StatusCode, FileDownloaderStatusCode::Success);

    server.Stall("/stall", std::string(1000, 's'), 10);
    const auto cancelled = FileDownloadRequest::Create(server.Url("/stall"), dataFolder / "stall.bin");
    cancelled->StartDownload();
    // These frames let the request get under way, so that the cancel meets a running download.
    RunFrames(3);
    cancelled->CancelDownload();
    ASSERT_TRUE(RunUntil([&] { return cancelled->Completed; }));
    EXPECT_EQ(cancelled->StatusCode, FileDownloaderStatusCode::WebRequestCanceled);
    EXPECT_EQ(cancelled->Error, "Request has been cancelled.");
}

}  // namespace
}  // namespace Ambrel::Web
