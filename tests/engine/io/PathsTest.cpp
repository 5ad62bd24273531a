/*
 * Checks where the engine places its folders and which names it accepts for resources. The
 * program's own location is the base for shipped files, while the data folder comes from the
 * runtime options or a default. Restart applies new options, so the paths are asked for again
 * after it.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/host/LaunchOptions.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using PathsTest = EngineTest;

TEST_F(PathsTest, NamesTheApplicationsFolders) {
    // On Linux this link leads to the running program, which gives the expected folder without
    // asking Paths.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(Paths::Application(), program);
    EXPECT_EQ(Paths::PersistentData(), dataFolder.Path());
    EXPECT_EQ(Paths::TemporaryCache(), dataFolder / "cache");
    EXPECT_EQ(Paths::StreamingAssets(), program + "/assets/StreamingAssets");

    // Trailing slashes are removed, so paths joined to the folder have no doubled ones.
    Restart(RuntimeOptions{.dataFolder = dataFolder.Path() + "//"});
    EXPECT_EQ(Paths::PersistentData(), dataFolder.Path());

    // Not the root of the disk.
    Restart(RuntimeOptions{});
    EXPECT_EQ(Paths::PersistentData(), DefaultDataFolder());
    EXPECT_EQ(Paths::TemporaryCache(), DefaultDataFolder() + "/cache");
}

TEST_F(PathsTest, FindsResourcesByNameOnlyBelowTheirFolders) {
    const auto path = Resources::FindPath("tests/io/sample.json");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, Paths::Application() + "/resources/tests/io/sample.json");
    EXPECT_TRUE(Resources::Read("tests/io/sample.json")->starts_with("// A small layout"));
    EXPECT_EQ(Resources::List("tests/io"), std::vector<std::string>{"sample.json"});
    EXPECT_EQ(Resources::List("tests/absent"), std::vector<std::string>{});

    // A folder is not a resource, and neither is an absolute path. The name with ".." is refused
    // although it would lead to a file that exists.
    for (const char* name : {"", "tests/io", "tests/io/absent.json", "tests/../tests/io/sample.json", "/etc/hostname",
                             "../CMakeCache.txt"}) {
        EXPECT_EQ(Resources::FindPath(name), std::nullopt) << name;
        EXPECT_EQ(Resources::Read(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace Pelmora
