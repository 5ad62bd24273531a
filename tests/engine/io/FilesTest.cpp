/*
 * Tests reading, atomic writing, appending and listing on the real file system, in the fixture's
 * data folder. Writes make missing folders and replace a file as a whole, so a reader finds the
 * old content or the new one. Failures are provoked with a read-only folder, a file in the place
 * of a folder, and a writer process killed partway. Everything shows what is really in a folder,
 * because Files::List leaves some entries out.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/ReadOnlyFolder.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using FilesTest = EngineTest;

// Every entry of a folder, hidden ones too.
std::vector<std::string> Everything(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // The directory iterator gives no fixed order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FilesTest, WritesWholeFilesInFoldersMadeAsNeeded) {
    const std::string path = dataFolder / "Cars/deep/Car3.json";
    ASSERT_TRUE(Files::WriteAtomically(path, "first, and longer than the second"));
    // The second content is shorter, so writing over the old bytes in place would leave a visible
    // tail.
    ASSERT_TRUE(Files::WriteAtomically(path, "second"));
    EXPECT_EQ(Files::Read(path), "second");
    EXPECT_EQ(Everything(dataFolder / "Cars/deep"), std::vector<std::string>{"Car3.json"});
    EXPECT_TRUE(Files::Exists(path));
    // Exists is true for files only, and a folder cannot be read as one either.
    EXPECT_FALSE(Files::Exists(dataFolder / "Cars"));
    EXPECT_EQ(Files::Read(dataFolder / "Cars"), std::nullopt);
    EXPECT_EQ(Files::Read(dataFolder / "none"), std::nullopt);
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const std::string path = dataFolder / "progress.json";
    ASSERT_TRUE(Files::WriteAtomically(path, "old"));
    {
        // The block ends the refusal before the file is read back and further writes are tried.
        const ReadOnlyFolder refusing(dataFolder.Path());
        EXPECT_FALSE(Files::WriteAtomically(path, "new"));
        EXPECT_FALSE(Files::Append(path, "more"));
    }
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(Everything(dataFolder.Path()), std::vector<std::string>{"progress.json"});
    EXPECT_EQ(LogCount("Could not write " + path), 1);

    // A folder cannot be made below a plain file.
    EXPECT_FALSE(Files::WriteAtomically(path + "/below.json", "x"));
    EXPECT_TRUE(Logged("Could not make the folder " + path));
}

TEST_F(FilesTest, NeverLeavesAHalfFile) {
    const std::string path = dataFolder / "big.json";
    // The two contents differ in both letter and length, so a mixture or a cut-off file equals
    // neither.
    const std::string small(1 << 16, 'a');
    const std::string large(1 << 20, 'b');
    ASSERT_TRUE(Files::WriteAtomically(path, small));

    // A writer that is killed at any moment, as a power cut would stop it, leaves one content or the other.
    for (const int delayMilliseconds : {0, 1, 3, 7, 15, 30, 60}) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child must never return into the test runner, so it alternates the two contents
            // until it is killed.
            for (;;) Files::WriteAtomically(path, large) && Files::WriteAtomically(path, small);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // The writer has been waited for and is gone, so nothing can change the file during this
        // read.
        const auto content = Files::Read(path);
        ASSERT_TRUE(content == small || content == large) << "after " << delayMilliseconds << " ms";
        // List skips hidden names, so this looks at the visible entries only.
        EXPECT_EQ(Files::List(dataFolder.Path()), std::vector<std::string>{"big.json"});
    }
}

TEST_F(FilesTest, AppendsAndLists) {
    const std::string log = dataFolder / "logs/analytics.jsonl";
    ASSERT_TRUE(Files::Append(log, "{\"event\": \"a\"}\n"));
    ASSERT_TRUE(Files::Append(log, "{\"event\": \"b\"}\n"));
    EXPECT_EQ(Files::Read(log), "{\"event\": \"a\"}\n{\"event\": \"b\"}\n");

    for (const char* name : {"Car10.json", "Car2.json", ".hidden", "logs/inner.json"}) {
        ASSERT_TRUE(Files::WriteAtomically(dataFolder / name, "{}"));
    }
    // Names are ordered as text, which puts Car10 before Car2 because '1' sorts before '2'. The
    // hidden file and the logs folder with its contents are left out.
    EXPECT_EQ(Files::List(dataFolder.Path()), (std::vector<std::string>{"Car10.json", "Car2.json"}));
    EXPECT_EQ(Files::List(dataFolder / "missing"), std::vector<std::string>{});
}

}  // namespace
}  // namespace Pelmora
