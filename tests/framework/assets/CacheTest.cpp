/*
 * Drives the file cache against a real data folder, where an entry is a data file plus a ".meta"
 * file holding its version and extension. Callers name an entry by its base path, and the
 * extension from the metadata leads to the data. The tests write files directly or through the
 * fixture, call the static cache functions and then look at the disk. They cover damaged metadata,
 * moving and deleting both files of an entry together, and paths that lead out of the cache
 * folders.
 */
#include "framework/assets/AssetsFixture.h"
#include "framework/assets/Cache.h"

namespace Ambrel::Assets {
namespace {

using CacheTest = AssetsTest;

TEST_F(CacheTest, UpToDateNeedsReadableMetadataAndData) {
    struct Case {
        std::string label;
        std::string meta;  // the ".meta" text
        bool withData;
        unsigned required;
        bool upToDate;
    };
    // The versions are compared as at least: 3 and 2 satisfy a required 2, while 1 does not.
    // Unreadable metadata counts as not up to date even where data exists, and so does an
    // extension containing a slash, because it would change the folder and not just the name.
    const Case cases[] = {
        {"newer", R"({"fileVersion":3,"mimeType":"","fileExtension":""})", true, 2, true},
        {"same", R"({"fileVersion":2,"mimeType":"","fileExtension":""})", true, 2, true},
        {"older", R"({"fileVersion":1,"mimeType":"","fileExtension":""})", true, 2, false},
        {"data gone", R"({"fileVersion":3,"mimeType":"","fileExtension":""})", false, 2, false},
        {"not json", "fileVersion=3", true, 1, false},
        {"truncated", R"({"fileVersion":3,"mimeT)", true, 1, false},
        {"not an object", "[3]", true, 1, false},
        {"empty", "", true, 1, false},
        {"escaping extension", R"({"fileVersion":3,"mimeType":"","fileExtension":"/../../keep"})", true, 1, false},
        {"folder extension", R"({"fileVersion":3,"mimeType":"","fileExtension":"/x"})", true, 1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        // Each case starts from nothing. Otherwise the data written for "older" would still be
        // there for "data gone" and make it pass as up to date.
        std::filesystem::remove_all(dataFolder / "AssetBundles");
        if (test.withData) {
            ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "AssetBundles/ui", "data"));
        }
        ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "AssetBundles/ui.meta", test.meta));
        EXPECT_EQ(Cache::IsCachedVersionUpToDate("AssetBundles/ui", test.required), test.upToDate);
    }
    EXPECT_TRUE(Logged("Cached resource 'AssetBundles/ui' version is higher than required."));
}

TEST_F(CacheTest, EntriesWithExtensionsAreFoundListedAndDeletedWhole) {
    Cached("AssetBundles/ui", 1, ".png");
    Cached("AssetBundles/cars/hd", 2);
    Cached("Temp/banner_12", 1, ".mp4");
    EXPECT_EQ(Cache::FindCachedFile("AssetBundles/ui"), "AssetBundles/ui.png");
    EXPECT_EQ(Cache::GetFileVersion("AssetBundles/cars/hd"), 2u);
    // The list holds data files with their extensions, and the ".meta" files are left out.
    EXPECT_EQ(Cache::GetFilesInDirectory("AssetBundles"),
              (std::vector<std::string>{"AssetBundles/cars/hd", "AssetBundles/ui.png"}));

    bool upToDate = false;
    // The move takes base paths without ".png". The extension follows the data, and the metadata
    // moves along with it.
    EXPECT_TRUE(Cache::MoveFile("AssetBundles/ui", "AssetBundles/moved/ui"));
    EXPECT_TRUE(InData("AssetBundles/moved/ui.png"));
    EXPECT_TRUE(InData("AssetBundles/moved/ui.meta"));
    EXPECT_FALSE(Cache::ContainsFile("AssetBundles/ui"));

    // By the data path and by the base path alike.
    Cache::DeleteFile("AssetBundles/moved/ui.png", true);
    Cache::DeleteFile("AssetBundles/cars/hd", true);
    // With true, the folders emptied by a deletion go too, up to AssetBundles itself. With false,
    // the emptied Temp stays.
    Cache::DeleteFile("Temp/banner_12", false);
    EXPECT_FALSE(InData("AssetBundles"));
    EXPECT_TRUE(InData("Temp"));
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder / "Temp"));
    EXPECT_FALSE(Cache::GetCachedFilePathForUrl("http://cdn/banner.mp4", 1, upToDate));
}

TEST_F(CacheTest, NothingOutsideItsFoldersIsTouched) {
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "keep.txt", "precious"));
    // The file outside has metadata beside it, so where a path leads to it, a refusal cannot be
    // explained by a missing entry.
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "keep.txt.meta", R"({"fileVersion":9})"));
    // Gives the AssetBundles folder some content, which would be lost if deleting the bare folder
    // name were accepted.
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "AssetBundles/inside", "x"));
    const std::string escapes[] = {"../keep.txt",
                                   "keep.txt",
                                   "AssetBundles/../keep.txt",
                                   "Temp/../../keep.txt",
                                   dataFolder / "keep.txt",
                                   "AssetBundles",
                                   "AssetBundles/",
                                   "",
                                   "Temp/.."};
    for (const auto& path : escapes) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Cache::FullPath(path), std::nullopt);
        EXPECT_FALSE(Cache::ContainsFile(path));
        EXPECT_FALSE(Cache::MoveFile(path, "AssetBundles/stolen"));
        EXPECT_FALSE(Cache::CreateFileMeta(path, 1, "", ""));
        // Deleting returns nothing to check here, so its effect is judged by the files still
        // present at the end.
        Cache::DeleteFile(path, true);
    }
    // Metadata that points its data outside.
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(
        dataFolder / "Temp/x_1.meta", R"({"fileVersion":1,"mimeType":"","fileExtension":"/../../keep.txt"})"));
    // The base path is fine, but its extension is not: "Temp/x_1" plus "/../../keep.txt" climbs
    // out of x_1 and Temp and lands on keep.txt in the data folder.
    Cache::DeleteFile("Temp/x_1", true);
    EXPECT_EQ(Pelmora::Files::Read(dataFolder / "keep.txt"), "precious");
    EXPECT_TRUE(InData("keep.txt.meta"));
    EXPECT_TRUE(InData("AssetBundles/inside"));
}

}  // namespace
}  // namespace Ambrel::Assets
