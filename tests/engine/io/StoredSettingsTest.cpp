/*
 * Runs the settings store against real files in a temporary data folder and checks what reaches
 * the disk and what comes back. Changes stay in memory until a frame ends, the game pauses or
 * quits, or Save is called. Tests then compare the main file with its backup copy, or go through
 * Restart so that the next lookup has to rely on what was stored. Tests that damage a file of a
 * running store call Quit first, so that the shutdown save cannot replace the damaged text.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/ReadOnlyFolder.h"
#include "engine/io/StoredSettings.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class StoredSettingsTest : public EngineTest {
protected:
    // The names in the data folder that begin with `prefix`.
    std::vector<std::string> FilesNamed(std::string_view prefix) const {
        std::vector<std::string> names = Files::List(dataFolder.Path());
        // Only a leading match counts, so "settings.damaged-" does not pick up names that begin
        // with "settings.backup.damaged-".
        std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
        return names;
    }

    // Reads the file directly, past the store. The result is empty both when the file is missing
    // and when its text does not parse, so dereferencing it assumes that a save has succeeded.
    std::optional<Json> Stored() const {
        const auto text = Files::Read(dataFolder / "settings.json");
        return text ? Json::Parse(*text) : std::nullopt;
    }

    const std::string file = dataFolder / "settings.json";
    const std::string copy = dataFolder / "settings.backup.json";
};

TEST_F(StoredSettingsTest, SurviveARestartWithTheirKinds) {
    StoredSettings::SetInt("ppCurrentLevel", 7);
    // The lowest 32-bit int, written as a subtraction because 2147483648 does not fit an int
    // literal.
    StoredSettings::SetInt("ppUpgradeLevelBoost", -2147483647 - 1);
    StoredSettings::SetFloat("ppBestJump3", 0.1f);
    StoredSettings::SetFloat("ppLastJump", 42.0f);
    // This is 2^53 + 1, the first whole number a double cannot hold. Kept as text it must return
    // digit for digit, which it would not if it passed through a JSON number.
    StoredSettings::SetText("_game_vc_Coins", "9007199254740993");
    StoredSettings::SetText("ppPlayerNicknameManual", "J\xc3\xbcrgen \"Jay\"\n");
    StoredSettings::SetText("", "empty key");
    // The text ends after two bytes of a three-byte UTF-8 character, so it is not valid UTF-8.
    StoredSettings::SetText("cut", "ab\xe4\xb8");
    StoredSettings::SetInt("gone", 1);
    StoredSettings::Delete("gone");
    RunFrames();
    Restart();

    EXPECT_EQ(StoredSettings::GetInt("ppCurrentLevel"), 7);
    EXPECT_EQ(StoredSettings::GetInt("ppUpgradeLevelBoost"), -2147483647 - 1);
    EXPECT_EQ(StoredSettings::GetFloat("ppBestJump3"), 0.1f);
    EXPECT_EQ(StoredSettings::GetFloat("ppLastJump"), 42.0f);
    EXPECT_EQ(StoredSettings::GetText("_game_vc_Coins"), "9007199254740993");
    EXPECT_EQ(StoredSettings::GetText("ppPlayerNicknameManual"), "J\xc3\xbcrgen \"Jay\"\n");
    EXPECT_EQ(StoredSettings::GetText(""), "empty key");
    // Each of the two stray bytes comes back as U+FFFD, which is EF BF BD in UTF-8. The valid "ab"
    // before them is kept.
    EXPECT_EQ(StoredSettings::GetText("cut"), "ab\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_FALSE(StoredSettings::Has("gone"));

    // A key of another kind reads as absent.
    EXPECT_EQ(StoredSettings::GetFloat("ppCurrentLevel", -1), -1);
    EXPECT_EQ(StoredSettings::GetInt("ppLastJump", -1), -1);
    EXPECT_EQ(StoredSettings::GetText("ppCurrentLevel", "none"), "none");
    EXPECT_EQ(StoredSettings::GetInt("_game_vc_Coins", -1), -1);
    EXPECT_TRUE(StoredSettings::Has("ppCurrentLevel"));

    StoredSettings::DeleteAll();
    RunFrames();
    Restart();
    EXPECT_FALSE(StoredSettings::Has("ppCurrentLevel"));
    // Deleting everything leaves a file that holds an empty object, not a missing file.
    EXPECT_EQ(Stored(), Json(Json::Object{}));
}

TEST_F(StoredSettingsTest, AreWrittenAtTheEndOfAFrameThatChangedThem) {
    StoredSettings::SetInt("ppCurrentLevel", 2);
    EXPECT_FALSE(Files::Exists(file));
    RunFrames();
    EXPECT_EQ((*Stored())["ppCurrentLevel"].AsInteger(), 2);
    // One save writes both files, so the copy already matches the file after the first save.
    EXPECT_EQ(Files::Read(copy), Files::Read(file));

    // On pause, and on quit, without waiting for a frame.
    StoredSettings::SetInt("ppCurrentLevel", 3);
    runtime->SetPaused(true);
    EXPECT_EQ((*Stored())["ppCurrentLevel"].AsInteger(), 3);
    StoredSettings::SetInt("ppCurrentLevel", 4);
    Quit();
    EXPECT_EQ((*Stored())["ppCurrentLevel"].AsInteger(), 4);
}

// Shuts down after the store, and changes a setting as it does.
struct LateWriter : System {
    void Shutdown() override { StoredSettings::SetInt("late", 1); }
};

TEST_F(StoredSettingsTest, ChangesMadeWhileQuittingAreKept) {
    // The writer has to exist before the restart, or nothing would set "late" during the shutdown.
    Runtime::Get<LateWriter>();
    StoredSettings::SetInt("early", 1);
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("early"), 1);
    EXPECT_EQ(StoredSettings::GetInt("late"), 1);
}

TEST_F(StoredSettingsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    StoredSettings::SetInt("ppCurrentLevel", 5);
    RunFrames();
    Quit();
    // The text stops after the comma, so it cannot parse. Its level is 6 while the copy holds 5,
    // which shows below which of the two was read.
    ASSERT_TRUE(Files::WriteAtomically(file, "{\"ppCurrentLevel\": 6,"));

    Restart();
    EXPECT_EQ(StoredSettings::GetInt("ppCurrentLevel"), 5);
    const auto aside = FilesNamed("settings.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::Read(dataFolder / aside[0]), "{\"ppCurrentLevel\": 6,");
    // The text is 21 characters long, so column 22 is the place just past its end, where the
    // parser still expected more.
    EXPECT_EQ(LogCount("The stored settings file " + file + " is damaged (line 1, column 22: "), 1);
    EXPECT_TRUE(Logged("it was set aside as " + aside[0] + ", and the last good copy is used"));

    // The file is made whole again from the copy.
    RunFrames();
    EXPECT_EQ((*Stored())["ppCurrentLevel"].AsInteger(), 5);
}

TEST_F(StoredSettingsTest, WithBothDamagedTheyStartEmptyAndBothAreKept) {
    // This is valid JSON but not an object, while the copy below is not JSON at all. Both count as
    // damaged. They are written before the test touches any setting.
    ASSERT_TRUE(Files::WriteAtomically(file, "[1, 2]"));
    ASSERT_TRUE(Files::WriteAtomically(copy, "\x01"));
    EXPECT_EQ(StoredSettings::GetInt("ppCurrentLevel", 1), 1);
    EXPECT_EQ(FilesNamed("settings.damaged-").size(), 1u);
    EXPECT_EQ(FilesNamed("settings.backup.damaged-").size(), 1u);
    EXPECT_TRUE(Logged("(it holds no object of settings)"));
    EXPECT_EQ(LogCount("the settings start empty"), 2);

    // A second damage at the same moment does not take the first one's name.
    Quit();
    ASSERT_TRUE(Files::WriteAtomically(file, "[3]"));
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("ppCurrentLevel", 1), 1);
    EXPECT_EQ(FilesNamed("settings.damaged-").size(), 2u);
}

TEST_F(StoredSettingsTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    StoredSettings::SetInt("ppCurrentLevel", 8);
    ASSERT_TRUE(StoredSettings::Save());
    const auto before = Files::Read(file);
    {
        // Writes to the folder are refused until this block ends, so the save after it can succeed
        // again.
        const ReadOnlyFolder refusing(dataFolder.Path());
        StoredSettings::SetInt("ppCurrentLevel", 9);
        EXPECT_FALSE(StoredSettings::Save());
        RunFrames(10);
    }
    EXPECT_EQ(Files::Read(file), before);
    // One report covers the failed Save and the ten frames after it: a failed save is not reported
    // again on every frame.
    EXPECT_EQ(LogCount("Could not write " + file), 1);

    // The next change tries again.
    StoredSettings::SetInt("ppCurrentLevel", 10);
    RunFrames();
    EXPECT_EQ((*Stored())["ppCurrentLevel"].AsInteger(), 10);
}

}  // namespace
}  // namespace Pelmora
