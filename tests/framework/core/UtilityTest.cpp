/*
 * Checks small helpers against fixed inputs: joining paths, MD5 digests, letter case,
 * right-to-left text, sorting by dependencies and file access. The text and sorting helpers get
 * their whole input as arguments and are tested without a fixture. The file test needs a data
 * folder and an initialized frame host, because the result of an asynchronous write comes back to
 * the main thread through a frame.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "framework/core/CryptographyUtility.h"
#include "framework/core/ExtensionMethods.h"
#include "framework/core/FileUtility.h"
#include "framework/core/FrameHostService.h"
#include "framework/core/FrameworkTest.h"
#include "framework/core/TextUtility.h"

namespace Ambrel::Utility {
namespace {

TEST(Paths, JoinPartsWithOneSlashAndMarkFiles) {
    // The slash that "a/" brings along is not doubled.
    EXPECT_EQ(FileUtility::CombinePath({"a/", "b"}), "a/b");
    // An empty part is skipped and the slash at the end of the last part is kept.
    EXPECT_EQ(FileUtility::CombinePath({"a", "", "b", "c/"}), "a/b/c/");
    // An empty first part adds no slash, which would turn the relative path into an absolute one.
    EXPECT_EQ(FileUtility::CombinePath({"", "b"}), "b");
    EXPECT_EQ(FileUtility::FixPathFileProtocol("/data/file.png"), "file:///data/file.png");
    EXPECT_EQ(FileUtility::FixPathFileProtocol("http://host/file"), "http://host/file");
}

TEST(Digests, AreTheStandardMd5InLowerCaseHexadecimal) {
    const struct {
        std::string_view text, digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    };
    // Digests are compared as text, so upper-case digits would fail.
    for (const auto& [text, digest] : cases) EXPECT_EQ(CryptographyUtility::MD5(text), digest) << text;
}

TEST(Text, ChangesCaseBySentenceAndTitle) {
    // Outer blanks are dropped, and the word after a full stop gets a capital while the other
    // letters become small.
    EXPECT_EQ(TextUtility::ToSentenceCase("  hello WORLD. second part.  "), "Hello world. Second part.");
    // A full stop starts a new sentence even without a blank after it.
    EXPECT_EQ(TextUtility::ToSentenceCase("one.two"), "One.Two");
    // Text of nothing but blanks comes back unchanged and is not trimmed to an empty one.
    EXPECT_EQ(TextUtility::ToSentenceCase("   "), "   ");
    // The first letter takes two bytes in UTF-8, so changing case byte by byte would miss it.
    EXPECT_EQ(TextUtility::ToCase("écrit ICI", TextCaseFormat::TitleCase), "Écrit Ici");
    EXPECT_EQ(TextUtility::ToCase("Mixed", TextCaseFormat::UpperCase), "MIXED");
    EXPECT_EQ(TextUtility::ToCase("Mixed", TextCaseFormat::Raw), "Mixed");
}

TEST(Text, TellsRightToLeftScripts) {
    // One such letter in Latin text is enough. The bytes D7 90 carry the bits 10111 and 010000,
    // which together make U+05D0.
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("abc \xD7\x90"));             // U+05D0
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("\xD8\xB9\xD8\xB1"));         // Arabic letters
    // An invisible direction mark counts as well: U+200F is the right-to-left mark, while U+200E
    // below is its left-to-right counterpart.
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("\xE2\x80\x8F"));             // U+200F
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("Latin 123 \xE2\x80\x8E"));  // U+200E
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft(""));
    // Digits of the Arabic script do not count, although its letters do.
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("\xD9\xA3"));  // an Arabic-Indic digit
}

TEST(Collections, SortByDependenciesAndFindCycles) {
    const std::vector<std::string> items{"A", "B", "C"};
    // Turns a table of links into the function that TopologicalSort asks for dependencies. The
    // table is copied into the inner lambda, which outlives this call, and an item without an
    // entry depends on nothing.
    const auto dependsOn = [](std::map<std::string, std::vector<std::string>> links) {
        return [links](const std::string& item) {
            return links.contains(item) ? links.at(item) : std::vector<std::string>{};
        };
    };
    // A needs C, so C moves in front of it. B has no links and keeps its place after A.
    EXPECT_EQ(ExtensionMethods::TopologicalSort(items, dependsOn({{"A", {"C"}}}), true),
              (std::vector<std::string>{"C", "A", "B"}));
    // Written as try and catch because the message is checked too. ADD_FAILURE is reached only if
    // nothing was thrown.
    try {
        ExtensionMethods::TopologicalSort(items, dependsOn({{"A", {"B"}}, {"B", {"A"}}}), true);
        ADD_FAILURE() << "no cycle found";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cyclic dependency found on item 'A'");
    }
    // With false the cycle is tolerated: A asks for B first, B's link back to A is passed over,
    // and the result is B, A and then C.
    EXPECT_EQ(ExtensionMethods::TopologicalSort(items, dependsOn({{"A", {"B"}}, {"B", {"A"}}}), false),
              (std::vector<std::string>{"B", "A", "C"}));
}

class FileUtilityTest : public FrameworkTest {
protected:
    FileUtilityTest() { host.Initialize(); }
    FrameHostService host;  // drains what workers hand to the main thread
};

TEST_F(FileUtilityTest, WriteReadMoveAndRefuseTheStreamingAssets) {
    constexpr auto data = TargetDirectory::PersistentDataPath;
    EXPECT_TRUE(FileUtility::WriteTextFile("deep/inside/a.txt", "text", data));
    EXPECT_EQ(FileUtility::ReadTextFile("deep/inside/a.txt", data), "text");
    // Reads the file past FileUtility, which shows that the persistent path leads to the fixture's
    // data folder.
    EXPECT_EQ(Pelmora::Files::Read(dataFolder / "deep/inside/a.txt"), "text");
    EXPECT_TRUE(FileUtility::WriteTextFile("b.txt", "other", data));
    // The target exists, so the move is refused rather than overwriting "b.txt".
    EXPECT_FALSE(FileUtility::MoveFile("deep/inside/a.txt", "b.txt", data));
    EXPECT_TRUE(Logged("Cannot move file to the occupied path."));
    // The folder "moved" does not exist yet and is made by the move.
    EXPECT_TRUE(FileUtility::MoveFile("deep/inside/a.txt", "moved/a.txt", data));
    EXPECT_FALSE(FileUtility::FileExists("deep/inside/a.txt", data));
    EXPECT_FALSE(FileUtility::MoveFile("never.txt", "c.txt", data));
    // Deleting a file that was never there succeeds, while moving one fails.
    EXPECT_TRUE(FileUtility::DeleteFile("never.txt", data));

    EXPECT_FALSE(FileUtility::WriteTextFile("x.txt", "no", TargetDirectory::StreamingAssets));
    EXPECT_TRUE(Logged("You can't write to Streaming assets in runtime!"));
    EXPECT_FALSE(FileUtility::DeleteFile("x.txt", TargetDirectory::StreamingAssets));
    EXPECT_TRUE(Logged("You can't modify Streaming Assets in runtime!"));

    bool written = false;
    // The callback stores the result, so RunUntil is satisfied by a successful write and not
    // merely by an answer.
    FileUtility::WriteTextFileAsync("later.txt", "async", data, [&](bool result) { written = result; });
    EXPECT_TRUE(RunUntil([&] { return written; }));
    EXPECT_EQ(FileUtility::ReadTextFile("later.txt", data), "async");
}

}  // namespace
}  // namespace Ambrel::Utility
