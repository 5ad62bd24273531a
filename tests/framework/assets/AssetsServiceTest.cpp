/*
 * Exercises the assets service against a loopback server and temporary folders, checking files on
 * disk, request counts and log lines as well as the requests themselves. Configured resources are
 * cached under AssetBundles and downloads by address under Temp, each file with a .meta beside it
 * that records its version. Tests that need cached or shipped files write them first, then call
 * Start(), then run frames until a request is done. Some answers come within the call itself, and
 * those tests check them without running a frame.
 */
#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/io/Bundle.h"
#include "engine/io/FileTimes.h"
#include "framework/assets/AssetsFixture.h"
#include "framework/assets/AssetsService.h"
#include "framework/assets/Cache.h"

namespace Ambrel::Assets {
namespace {

using namespace std::chrono_literals;

// Start() puts the loopback server's address in place of SERVER. "cars" has variants but no
// default one, so it needs a variant name or a match in the service's default list. "shipped"
// names a copy among the streaming assets, "pack" gives the name of the bundle inside its file,
// and ".." has paths that climb out of their folders.
constexpr std::string_view config = R"({
    "timeout": 500,
    "serverConfig": {"url": "SERVER"},
    "resources": [
        {"identifier": "ui", "defaultVariant": {"serverRelativePath": "files/ui"}},
        {"identifier": "cars", "variants": [
            {"identifier": "hd", "serverRelativePath": "cars/hd"},
            {"identifier": "sd", "serverRelativePath": "cars/sd", "customServerConfig": {"url": "http://127.0.0.1:1"}}
        ]},
        {"identifier": "shipped", "defaultVariant": {"serverRelativePath": "shipped", "streamingAssetsPath": "art/shipped.png"}},
        {"identifier": "pack", "defaultVariant": {"resourceName": "creatives", "serverRelativePath": "pack.bundle"}},
        {"identifier": "..", "defaultVariant": {"serverRelativePath": "../../keep.txt", "streamingAssetsPath": "../../keep.txt"}}
    ]
})";

class AssetsServiceTest : public AssetsTest {
protected:
    struct Loaded {
        int finished = 0;
        std::vector<float> progress;
    };

    template <class Request>
    std::shared_ptr<Loaded> Watch(Request& request) {
        // Shared with both callbacks, so the record stays valid for as long as the request keeps
        // them, even once the caller has dropped its own pointer.
        auto loaded = std::make_shared<Loaded>();
        request.Finished.Subscribe([loaded](auto&) { ++loaded->finished; });
        request.ProgressUpdated.Subscribe([loaded](float share) { loaded->progress.push_back(share); });
        return loaded;
    }

    template <class Request>
    void WaitFor(const Request& request) {
        EXPECT_TRUE(RunUntil([&] { return request->IsDone; }));
        // A few frames beyond completion give late callbacks a chance to run, so that a second
        // Finished would be counted.
        RunFrames(3);
    }
};

TEST_F(AssetsServiceTest, ResolvesVariantsByNameOrDefaults) {
    auto& assets = Start(std::string(config));
    // The cache path is built from identifiers, not from the server's path: "files/ui" on the
    // server becomes AssetBundles/ui, and a named variant adds a level, as in cars/hd. With
    // nothing cached yet there is no extension.
    EXPECT_EQ(assets.GetCachedResourcePath("ui"), dataFolder / "AssetBundles/ui");
    EXPECT_EQ(assets.GetCachedResourcePath("cars", "hd"), dataFolder / "AssetBundles/cars/hd");

    // Neither "hd" nor "sd" is a default so far, so the lookup gives an empty path and a log line.
    // Once "sd" is added, the same call resolves to it.
    EXPECT_EQ(assets.GetCachedResourcePath("cars"), "");
    EXPECT_TRUE(Logged("None from default variants were found."));
    assets.AddDefaultVariant("sd");
    EXPECT_EQ(assets.GetCachedResourcePath("cars"), dataFolder / "AssetBundles/cars/sd");

    EXPECT_FALSE(assets.IsResourceUpToDate("boats"));
    EXPECT_TRUE(Logged("Could not find resource named \"boats\" in Assets config."));
    EXPECT_FALSE(assets.IsResourceUpToDate("cars", "xl"));
    EXPECT_TRUE(Logged("Variant with identifier \"xl\" does not exist in \"cars\" resource."));
}

TEST_F(AssetsServiceTest, StartClearsWhatIsUnconfiguredOrLongUnread) {
    // The entries have to exist before Start(), since the clean-up happens while the service
    // initializes. "retired" is in no configuration; "ui" and "cars/hd" are.
    Cached("AssetBundles/retired/deep/thing", 1);
    Cached("AssetBundles/ui", 1, ".png");
    Cached("AssetBundles/cars/hd", 1);
    Cached("Temp/stale_1", 1, ".png");
    Cached("Temp/fresh_2", 1, ".mp4");
    const auto now = Pelmora::WallClock::Now();
    // Eight and six days lie on either side of the age at which unread temporary files are
    // dropped. Only the picture's access time is set back, yet its .meta has to go with it.
    ASSERT_TRUE(Pelmora::FileTimes::SetLastAccess(dataFolder / "Temp/stale_1.png", now - 24h * 8));
    ASSERT_TRUE(Pelmora::FileTimes::SetLastAccess(dataFolder / "Temp/fresh_2.mp4", now - 24h * 6));

    Start(std::string(config));
    // The folders left empty go too, not just the file at the bottom of them.
    EXPECT_FALSE(InData("AssetBundles/retired"));
    EXPECT_TRUE(InData("AssetBundles/ui.png"));
    EXPECT_TRUE(InData("AssetBundles/ui.meta"));
    EXPECT_TRUE(InData("AssetBundles/cars/hd"));
    EXPECT_FALSE(InData("Temp/stale_1.png"));
    EXPECT_FALSE(InData("Temp/stale_1.meta"));
    EXPECT_TRUE(InData("Temp/fresh_2.mp4"));
    EXPECT_TRUE(Logged("Removed undefined assets resource from the cache: AssetBundles/retired/deep/thing"));
}

TEST_F(AssetsServiceTest, ShippedCopyNeedsNoNetwork) {
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(streamingAssets / "art/shipped.png", onePixelPng));
    auto& assets = Start(std::string(config));
    EXPECT_TRUE(assets.IsResourceUpToDate("shipped"));
    const auto request = assets.LoadTexture("shipped");
    WaitFor(request);
    EXPECT_TRUE(request->IsSuccessful);
    ASSERT_TRUE(request->LoadedTexture);
    EXPECT_EQ(request->LoadedTexture->Width(), 1);
    // The server serves nothing in this test, and the empty request list shows that it was not
    // even asked. The shipped file is read where it lies, without a copy in the cache.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(InData("AssetBundles"));
}

TEST_F(AssetsServiceTest, DownloadsOnceThenLoadsFromTheCache) {
    server.Serve("/files/ui", onePixelPng, "image/png");
    auto& assets = Start(std::string(config));
    const auto first = assets.LoadTexture("ui");
    const auto watched = Watch(*first);
    EXPECT_TRUE(assets.IsDownloadingResource("ui"));
    // A second load of a variant in transfer does not join the first: it comes back already
    // finished, with an error, and the first goes on undisturbed.
    const auto second = assets.LoadTexture("ui");
    EXPECT_TRUE(second->IsDone);
    EXPECT_EQ(second->StatusCode, AssetsRequestStatusCode::AlreadyDownloading);
    EXPECT_TRUE(second->Error.starts_with("Another request is already downloading the resource variant."));

    WaitFor(first);
    EXPECT_TRUE(first->IsSuccessful);
    EXPECT_EQ(watched->finished, 1);
    EXPECT_EQ(watched->progress.back(), 1.0f);
    ASSERT_TRUE(first->LoadedTexture);
    EXPECT_FALSE(assets.IsDownloadingResource("ui"));
    // The address has no extension, so ".png" comes from the content type the server sent. It is
    // kept in the .meta, from which later lookups can tell the full file name.
    EXPECT_TRUE(InData("AssetBundles/ui.png"));
    const auto metadata = Cache::LoadFileMeta("AssetBundles/ui");
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->fileExtension, ".png");
    EXPECT_EQ(metadata->mimeType, "image/png");
    EXPECT_EQ(assets.GetCachedResourcePath("ui"), dataFolder / "AssetBundles/ui.png");

    EXPECT_TRUE(assets.IsResourceUpToDate("ui"));
    const auto again = assets.LoadTexture("ui");
    WaitFor(again);
    EXPECT_TRUE(again->LoadedTexture);
    // Still one request, so the third load was read from disk.
    EXPECT_EQ(server.RequestCount("/files/ui"), 1);
    // A request that is only reading from the cache has nothing to cancel.
    again->CancelDownload();
    EXPECT_TRUE(Logged("Cannot cancel request which is currently not downloading file."));
    EXPECT_TRUE(again->IsSuccessful);
}

TEST_F(AssetsServiceTest, NewerVersionReplacesTheOldFileWhateverItsExtension) {
    Cached("AssetBundles/ui", 1, ".png");
    server.Serve("/files/ui", onePixelPng, "image/jpeg");
    std::string json(config);
    // Replacing zero characters inserts: "requiredVersion": 2 goes in front of the path of "ui".
    // The cached version 1 is then too old and a new download is due.
    json.replace(json.find("\"serverRelativePath\": \"files/ui\""), 0, "\"requiredVersion\": 2, ");
    auto& assets = Start(json);
    EXPECT_FALSE(assets.IsResourceUpToDate("ui"));

    const auto request = assets.LoadTexture("ui");
    WaitFor(request);
    EXPECT_TRUE(request->IsSuccessful);
    // The new file is named .jpg after its content type, so it does not overwrite the .png; the
    // old file has to be removed separately. The version recorded for the new one is the required
    // 2.
    EXPECT_FALSE(InData("AssetBundles/ui.png"));
    EXPECT_TRUE(InData("AssetBundles/ui.jpg"));
    EXPECT_EQ(Cache::GetFileVersion("AssetBundles/ui"), 2u);
    EXPECT_TRUE(assets.IsResourceUpToDate("ui"));
}

TEST_F(AssetsServiceTest, TemporaryDownloadsFollowTheirVersion) {
    server.Serve("/ads/banner.png", onePixelPng, "image/png");
    server.Serve("/ads/missing.png", "no", "text/plain", 404);
    server.Stall("/ads/stalled.png", onePixelPng, 10);
    auto& assets = Start(std::string(config));

    // `called` is separate from the pointers because it tells that a callback ran, whatever it was
    // given. The callbacks share ownership of the outcome, so it outlives the lambda that made it.
    struct Outcome {
        std::shared_ptr<AssetFileDownloadRequest> succeeded, failed;
        bool called = false;
        float progress = 0;
    };
    const auto download = [&](const std::string& url, unsigned version) {
        auto outcome = std::make_shared<Outcome>();
        assets.DownloadTemporaryResource(
            url, version, [outcome](float share) { outcome->progress = share; },
            [outcome](const auto& done) { outcome->succeeded = done, outcome->called = true; },
            [outcome](const auto& done) { outcome->failed = done, outcome->called = true; });
        return outcome;
    };
    const std::string banner = server.Url("/ads/banner.png");

    const auto fetched = download(banner, 2);
    ASSERT_TRUE(RunUntil([&] { return fetched->called; }));
    ASSERT_TRUE(fetched->succeeded);
    EXPECT_TRUE(fetched->succeeded->DestinationPath().ends_with(".png"));
    EXPECT_EQ(Pelmora::Files::Read(fetched->succeeded->DestinationPath()), onePixelPng);
    EXPECT_EQ(assets.GetCachedTemporaryResourcePath(banner), fetched->succeeded->DestinationPath());

    // Version 2 is cached and 1 is asked for, so the cached file will do. The answer comes within
    // the call, with progress at 1 and no new request.
    const auto older = download(banner, 1);
    EXPECT_TRUE(older->succeeded);
    EXPECT_EQ(older->progress, 1.0f);
    EXPECT_TRUE(Logged("version is higher than required"));
    EXPECT_EQ(server.RequestCount("/ads/banner.png"), 1);

    // Version 3 is above the cached 2, so the file is fetched again.
    const auto newer = download(banner, 3);
    ASSERT_TRUE(RunUntil([&] { return newer->called; }));
    EXPECT_TRUE(newer->succeeded);
    EXPECT_EQ(server.RequestCount("/ads/banner.png"), 2);
    EXPECT_TRUE(assets.IsTemporaryResourceUpToDate(banner, 3));

    // An error status from the server and a transfer that stalls are reported with different
    // codes, and neither leaves a cached path behind.
    const std::pair<std::string, int> failures[] = {{"/ads/missing.png", AssetsRequestStatusCode::BadWebRequest},
                                                    {"/ads/stalled.png", AssetsRequestStatusCode::UnknownError}};
    for (const auto& [path, code] : failures) {
        SCOPED_TRACE(path);
        const auto failed = download(server.Url(path), 1);
        ASSERT_TRUE(RunUntil([&] { return failed->called; }));
        ASSERT_TRUE(failed->failed);
        EXPECT_EQ(failed->failed->StatusCode, code);
        EXPECT_FALSE(assets.GetCachedTemporaryResourcePath(server.Url(path)));
    }
    // The banner is the one entry left: version 3 has replaced version 2, and the failed downloads
    // have left nothing.
    EXPECT_EQ(Cache::GetFilesInDirectory("Temp").size(), 1u);

    // An empty address is answered at once, without a failed request to look at.
    const auto empty = download("", 1);
    EXPECT_TRUE(empty->called);
    EXPECT_FALSE(empty->failed);
    assets.DeleteTemporaryResource(banner);
    EXPECT_FALSE(assets.GetCachedTemporaryResourcePath(banner));
}

TEST_F(AssetsServiceTest, CancelledLoadFinishesOnce) {
    server.Stall("/files/ui", onePixelPng, 10);
    auto& assets = Start(std::string(config));
    const auto request = assets.LoadTexture("ui");
    const auto watched = Watch(*request);
    RunFrames(3);
    assets.CancelDownload("ui");
    // Cancelling finishes the request within the call, before the transfer itself has ended.
    EXPECT_TRUE(request->IsDone);
    EXPECT_EQ(request->StatusCode, AssetsRequestStatusCode::ClientClosedRequest);
    EXPECT_EQ(request->Error, "Client closed the request.");

    // The variant stays taken until the cancelled transfer reports.
    ASSERT_TRUE(RunUntil([&] { return !assets.IsDownloadingResource("ui"); }));
    // The transfer's own report arrives after the cancellation. It must neither finish the request
    // a second time nor change its status.
    RunFrames(3);
    EXPECT_EQ(watched->finished, 1);
    EXPECT_EQ(request->StatusCode, AssetsRequestStatusCode::ClientClosedRequest);
    EXPECT_FALSE(InData("AssetBundles/ui"));
    assets.CancelDownload("ui");
    EXPECT_TRUE(Logged("There is no asset download request being active for the resource: ui."));
}

TEST_F(AssetsServiceTest, BundlesLoadOnceByName) {
    const Pelmora::Bundle pack("creatives", {{"banner.png", onePixelPng}});
    server.Serve("/pack.bundle", pack.Serialize(), "application/octet-stream");
    auto& assets = Start(std::string(config));
    const auto first = assets.LoadBundle("pack");
    WaitFor(first);
    ASSERT_TRUE(first->IsSuccessful);
    ASSERT_TRUE(first->Bundle);
    EXPECT_EQ(first->Bundle->Find("banner.png"), onePixelPng);

    const auto second = assets.LoadBundle("pack");
    EXPECT_TRUE(second->IsDone);
    // A bundle already in memory is handed out again as the same object, within the call.
    EXPECT_EQ(second->Bundle, first->Bundle);
    EXPECT_TRUE(Logged("Loading asset bundle \"creatives\" from memory..."));

    // The same file read again would be a second bundle of that name.
    const auto temporary = assets.LoadTemporaryBundle(server.Url("/pack.bundle"), 1);
    WaitFor(temporary);
    EXPECT_FALSE(temporary->IsSuccessful);
    EXPECT_EQ(temporary->StatusCode, AssetsRequestStatusCode::ResourceLoadFailed);
    // The temporary copy was downloaded despite the one cached for "pack", so it was the loading
    // that failed, not the transfer.
    EXPECT_EQ(server.RequestCount("/pack.bundle"), 2);
}

TEST_F(AssetsServiceTest, ConfigurationCannotReachOutsideTheCache) {
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "keep.txt", "precious"));
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "keep.txt.meta", R"({"fileVersion":9})"));
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(streamingAssets / "../keep.txt", onePixelPng));
    auto& assets = Start(std::string(config));
    // A query, a deletion and a load are tried in turn on the resource "..". The file and its
    // .meta lie in the data folder but outside AssetBundles, and both have to survive all three.
    EXPECT_FALSE(assets.IsResourceUpToDate(".."));
    assets.DeleteCachedResource("..");
    const auto request = assets.LoadTexture("..");
    WaitFor(request);
    EXPECT_FALSE(request->IsSuccessful);
    EXPECT_EQ(Pelmora::Files::Read(dataFolder / "keep.txt"), "precious");
    EXPECT_TRUE(InData("keep.txt.meta"));
}

TEST_F(AssetsServiceTest, StoppingCancelsLoadsAndQuittingCallsNothing) {
    server.Stall("/files/ui", onePixelPng, 10);
    server.Stall("/ads/banner.png", onePixelPng, 10);
    auto& assets = Start(std::string(config));
    int ended = 0;
    bool temporaryCalled = false;
    const auto request = assets.LoadTexture("ui", {}, [&](TextureRequest&) { ++ended; });
    assets.DownloadTemporaryResource(
        server.Url("/ads/banner.png"), 1, {}, [&](const auto&) { temporaryCalled = true; },
        [&](const auto&) { temporaryCalled = true; });
    // Both transfers get some frames to begin, so that stopping meets them under way.
    RunFrames(5);
    service->Deinitialize();
    // Deinitialize() ends the configured load through its callback, with the status of a cancelled
    // one. The temporary download is dropped without calling either of its callbacks, and quitting
    // afterwards adds no further call.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(request->StatusCode, AssetsRequestStatusCode::ClientClosedRequest);
    Quit();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(temporaryCalled);
}

}  // namespace
}  // namespace Ambrel::Assets
