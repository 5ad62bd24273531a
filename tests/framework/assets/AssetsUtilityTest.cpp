/*
 * Checks the pure helpers of the asset code, which turn addresses, identifiers, content types and
 * status codes into other values. Each test feeds literal inputs through static functions and
 * compares the results, so no test depends on another and no fixture is needed. The path checks
 * matter most, since names built from addresses end up as files on disk.
 */
#include <gtest/gtest.h>

#include "framework/assets/AssetFileDownloadRequest.h"
#include "framework/assets/AssetsRequestStatusCode.h"
#include "framework/assets/AssetsUtility.h"

namespace Ambrel::Assets {
namespace {

TEST(AssetsUtility, JoinsServerAddresses) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"http://cdn/", "/ui.png", "http://cdn/ui.png"},
        {"http://cdn///", "a/b", "http://cdn/a/b"},
        {"http://cdn", "//a", "http://cdn/a"},
        {"http://cdn", "", "http://cdn/"},
    };
    for (const auto& [base, relative, combined] : cases) EXPECT_EQ(AssetsUtility::CombineUri(base, relative), combined);
    // An empty base has nothing to join to, so the result is no value rather than the relative
    // part alone.
    EXPECT_EQ(AssetsUtility::CombineUri("", "ui.png"), std::nullopt);
}

TEST(AssetsUtility, PlacesResourcesInTheCache) {
    Config::AssetsResource ui{.identifier = "ui"};
    EXPECT_EQ(AssetsUtility::GetVariantCachePath(ui, ui.defaultVariant), "AssetBundles/ui");
    // The default variant lives at the resource's own path, and a named one in a folder below it.
    EXPECT_EQ(AssetsUtility::GetVariantCachePath(ui, {.identifier = "hd"}), "AssetBundles/ui/hd");
    EXPECT_EQ(AssetsUtility::GetFilePathInCache("/\\/packs/ui.bundle"), "AssetBundles/packs/ui.bundle");

    const std::string banner = AssetsUtility::GetTemporaryBasePathForUrl("http://cdn/ads/banner.png?v=1");
    EXPECT_TRUE(banner.starts_with("Temp/banner_")) << banner;
    EXPECT_EQ(banner, AssetsUtility::GetTemporaryBasePathForUrl("http://cdn/ads/banner.png?v=1"));
    // Same file name on another host: the name must depend on the whole address, or two downloads
    // would share one temporary file.
    EXPECT_NE(banner, AssetsUtility::GetTemporaryBasePathForUrl("http://other/ads/banner.png?v=1"));
    // Whatever the address holds, the name is one plain file name in Temp.
    const std::string urls[] = {"http://cdn/..", "http://cdn/a/../../..%2F..%2Fx", "http://cdn/\\..\\..\\x.png",
                                "http://cdn/" + std::string(400, 'n')};
    for (const auto& url : urls) {
        const std::string base = AssetsUtility::GetTemporaryBasePathForUrl(url);
        EXPECT_TRUE(base.starts_with("Temp/")) << base;
        // "Temp/" takes positions 0 to 4, so the search from 5 finds a slash only if the name
        // itself holds one.
        EXPECT_EQ(base.find('/', 5), std::string::npos) << base;
        EXPECT_LT(base.size(), 100u) << base;
    }
}

TEST(AssetsUtility, NamesExtensionsAndStatusCodes) {
    const std::pair<std::string, std::string> types[] = {
        {"video/mp4", ".mp4"}, {"text/html", ".html"}, {"image/png", ".png"},  {"image/gif", ".gif"},
        {"image/jpg", ".jpg"}, {"image/jpeg", ".jpg"}, {"image/png; q=1", ""}, {"application/octet-stream", ""},
    };
    // The type is matched whole: "image/png; q=1" carries a parameter and gets no extension, just
    // like an unknown type.
    for (const auto& [type, extension] : types) {
        EXPECT_EQ(AssetFileDownloadRequest::ExtensionForContentType(type), extension) << type;
    }
    // Codes without an asset counterpart fall back to a general one: 2 and 7 become 1, and 102
    // becomes 100.
    const std::pair<int, int> codes[] = {{0, 0},     {1, 1},     {2, 1},     {100, 100}, {101, 101},
                                         {102, 100}, {400, 400}, {401, 401}, {500, 500}, {7, 1}};
    for (const auto& [download, asset] : codes) {
        EXPECT_EQ(AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(download), asset) << download;
    }
    EXPECT_EQ(AssetsRequestStatusCode::GetMessage(402), "Already downloading the assets resource by another request.");
    EXPECT_EQ(AssetsRequestStatusCode::GetMessage(403), std::nullopt);
}

}  // namespace
}  // namespace Ambrel::Assets
