/*
 * Tests the queue of creatives and the download manager beneath it with neither network nor Core.
 * The manager gets a downloader that merely records each address with its two callbacks, and
 * Finish later calls one of them, so a test decides in which order files arrive or fail. Make
 * builds a queue on the shared manager and starts its downloads; Next asks for a creative without
 * using it up, and AdvanceQueue takes the place of an impression. Most tests alternate these calls
 * and follow the position.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "framework/crosspromo/AssetsDownloadManager.h"
#include "framework/crosspromo/Waterfall.h"

namespace Ambrel::CrossPromo {
namespace {

// Downloads that finish only when the test says so.
struct ManualDownloads {
    struct Pending {
        std::string url;
        AssetsDownloadManager::Succeeded succeeded;
        AssetsDownloadManager::Failed failed;
    };

    // The returned function keeps a pointer to this object, so the object must outlive every
    // manager that uses it.
    AssetsDownloadManager::Downloader Downloader() {
        return [this](const std::string& url, auto succeeded, auto failed) {
            started.push_back(url);
            pending.push_back({url, std::move(succeeded), std::move(failed)});
        };
    }

    void Finish(const std::string& url, bool success = true) {
        for (auto at = pending.begin(); at != pending.end(); ++at) {
            if (at->url != url) continue;
            // Moved out and erased before the callback runs: finishing a download lets the manager
            // start the next one, which appends to `pending` and can invalidate `at`.
            const Pending taken = std::move(*at);
            pending.erase(at);
            success ? taken.succeeded("/cache/" + url) : taken.failed();
            return;
        }
        FAIL() << url << " is not being downloaded";
    }

    std::vector<std::string> started;
    std::vector<Pending> pending;
};

class WaterfallTest : public ::testing::Test {
protected:
    Waterfall& Make(std::vector<std::string> videos) {
        // The filter returns true to keep an element. Video "a" gets the identifier "app.a", which
        // is the form `installed` has to use. The manager is not replaced, so a second call to
        // Make still finds the files of the first.
        waterfall = std::make_unique<Waterfall>(
            "default", manager, [this](const AdFilterArgs& args) { return !installed.contains(args.bundleId); });
        for (const auto& video : videos) {
            waterfall->Append({.internalIdentifier = "app." + video, .remoteContentAssetUrl = video});
        }
        waterfall->StartDownloadingAssets();
        return *waterfall;
    }

    std::string Next() {
        // Asks for the creative's own file only; these elements have no host page to wait for.
        const auto element = waterfall->GetNextWaterfallElement({.hostContent = false, .assetContent = true});
        return element ? element->remoteContentAssetUrl : "none";
    }

    // The order of the members matters: the manager is built from `downloads`, and the waterfall,
    // which uses the manager and `installed`, comes last so that it is destroyed first.
    ManualDownloads downloads;
    AssetsDownloadManager manager{downloads.Downloader()};
    std::set<std::string> installed;
    std::unique_ptr<Waterfall> waterfall;
};

TEST_F(WaterfallTest, ServesCreativesInTurnAndComesBackForOnesWhoseFilesArriveLate) {
    Make({"a", "b", "c"});
    downloads.Finish("a");
    downloads.Finish("c");
    EXPECT_EQ(Next(), "a");
    EXPECT_EQ(Next(), "a") << "asking twice without an impression gives the same creative";
    // The position moves on to b at index 1, finds its file missing, remembers it and stops at c,
    // index 2.
    waterfall->AdvanceQueue();
    EXPECT_EQ(Next(), "c");
    EXPECT_EQ(waterfall->QueueProgress(), 2);
    downloads.Finish("b");
    EXPECT_EQ(Next(), "b") << "the creative remembered as not ready comes first once its file is there";
    // b came from the remembered creatives and not from the queue's position, which is still at c.
    EXPECT_EQ(waterfall->QueueProgress(), 2);
    waterfall->AdvanceQueue();
    EXPECT_EQ(Next(), "a") << "the position wraps at the next selection";
}

TEST_F(WaterfallTest, SkipsInstalledGamesWithoutRememberingThem) {
    installed = {"app.a"};
    Make({"a", "b"});
    downloads.Finish("a");
    downloads.Finish("b");
    EXPECT_EQ(Next(), "b");
    // The filter is asked at each selection, so the change takes effect without a new waterfall.
    installed.clear();
    EXPECT_EQ(Next(), "b") << "a remembered creative would have come first";
    waterfall->AdvanceQueue();
    EXPECT_EQ(Next(), "a");
}

TEST_F(WaterfallTest, AnEmptyOrUnreadyQueueGivesNone) {
    Make({});
    EXPECT_EQ(Next(), "none");
    EXPECT_EQ(waterfall->QueueProgress(), 0);
    Make({"a"});
    EXPECT_EQ(Next(), "none");
    downloads.Finish("a", false);
    EXPECT_EQ(Next(), "none") << "a failed file never makes its creative ready";
}

TEST_F(WaterfallTest, DownloadsEachAddressOnceAndFillsEveryElementThatWaits) {
    // Five elements wait for one address: a single download starts, and its end has to serve them
    // all.
    Make({"shared", "shared", "shared", "shared", "shared"});
    EXPECT_EQ(downloads.started, std::vector<std::string>{"shared"});
    downloads.Finish("shared");
    auto late = std::make_shared<WaterfallElement>();
    manager.QueueAssetDownload("shared", true, late, 0);
    EXPECT_EQ(manager.LocalContentPath(*late), "/cache/shared") << "a file already there is handed over at once";
    EXPECT_EQ(downloads.started.size(), 1u);
    for (int turn = 0; turn < 5; ++turn) {
        EXPECT_EQ(Next(), "shared");
        waterfall->AdvanceQueue();
    }
}

TEST_F(WaterfallTest, RunsAtMostThreeDownloadsLowestPriorityFirst) {
    const auto element = std::make_shared<WaterfallElement>();
    // The first three take the free places at once, in the order of the calls. Priority decides
    // only among those that must wait: "late" and "single".
    manager.QueueAssetDownload("first", true, element, 0);
    manager.QueueAssetDownload("second", true, element, 1);
    manager.QueueAssetDownload("third", true, element, 2);
    manager.QueueAssetDownload("late", true, element, 6);
    manager.QueueAssetDownload("single", true, element, 4);
    manager.QueueAssetDownload("late", true, element, 6);  // asked for twice: 6 × 0.5 overtakes 4
    EXPECT_EQ(downloads.started, (std::vector<std::string>{"first", "second", "third"}));
    downloads.Finish("second", false);
    EXPECT_EQ(downloads.started.back(), "late") << "a failure frees its place too";
    downloads.Finish("first");
    EXPECT_EQ(downloads.started.back(), "single");
    // Six calls but five downloads, because the second call for "late" changed its priority and
    // did not queue it again.
    EXPECT_EQ(downloads.started.size(), 5u);
}

TEST_F(WaterfallTest, DownloadsThatEndAfterTheManagerWentTouchNothing) {
    // Declared outside the block so that the recorded callbacks survive the manager they were made
    // by.
    ManualDownloads outliving;
    {
        AssetsDownloadManager shortLived(outliving.Downloader());
        shortLived.QueueAssetDownload("file", true, std::make_shared<WaterfallElement>(), 0);
    }
    // Runs a callback whose manager is already destroyed. There is no value to compare; the test
    // passes if the call gets through without touching the manager.
    outliving.Finish("file");
    SUCCEED();
}

}  // namespace
}  // namespace Ambrel::CrossPromo
