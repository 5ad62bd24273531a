/*
 * Checks how launch input becomes a window size and a usable data folder. Sizes come back as an
 * optional pair, while folder preparation returns a problem text, or nothing on success. The
 * folder tests work on the real file system below a temporary root.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/host/LaunchOptions.h"
#include "support/TemporaryFolder.h"

namespace Pelmora {
namespace {

TEST(LaunchOptions, ReadsOnlyPlausibleSizes) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    };
    // Both limits are themselves allowed: 64 and 8192 pass, while 63 and 9000 fail. One bad side
    // refuses the whole size.
    const Case cases[] = {
        {"540x960", std::pair(540, 960)},
        {"1280x720", std::pair(1280, 720)},
        {"64x8192", std::pair(64, 8192)},
        {"540", std::nullopt},
        {"540x", std::nullopt},
        {"x960", std::nullopt},
        {"540x960x2", std::nullopt},
        {"-540x960", std::nullopt},
        {"0x0", std::nullopt},
        {"63x960", std::nullopt},
        {"540x9000", std::nullopt},
        {"wide x tall", std::nullopt},
    };
    for (const Case& test : cases) EXPECT_EQ(ParseSize(test.text), test.size) << test.text;
}

TEST(LaunchOptions, MakesTheDataFolderAndLeavesNothingBehind) {
    TemporaryFolder root;
    // None of the three levels exists yet, so the parents must be made as well.
    const std::string folder = root / "deep/inside/pelmora";
    EXPECT_EQ(PrepareDataFolder(folder), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(LaunchOptions, ExplainsAFolderThatCannotBeMade) {
    TemporaryFolder root;
    // A plain file where a folder should be blocks the folder even for the superuser.
    std::ofstream(root / "taken") << "a file";
    const auto problem = PrepareDataFolder(root / "taken/pelmora");
    // This must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("taken/pelmora"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace Pelmora
