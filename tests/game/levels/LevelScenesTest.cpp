/*
 * Checks which level or bonus-world scene is loaded after a start and after a level change, and
 * how the stored progress moves with it. Boot registers scenes that hold just a LevelManager and
 * then creates the GameManager, so a test that needs stored progress writes it before calling
 * Boot. LevelScenes lets the change finish over some frames and then reads the loaded names, which
 * the tests compare with the one scene they expect.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/io/StoredSettings.h"
#include "engine/scene/Scenes.h"
#include "game/levels/LevelManager.h"
#include "game/run/GameManager.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class LevelScenesTest : public EngineTest {
protected:
    // The scenes are registered before the GameManager exists, since it loads one of them by name
    // when it starts. The Construction is a local, so it lasts until the manager has been added.
    GameManager& Boot() {
        const auto build = [] { SceneObject::Create("Level").Add<LevelManager>(); };
        for (int n = 1; n <= 28; ++n) Scenes::Register("Level" + std::to_string(n), build);
        for (int n = 1; n <= 8; ++n) Scenes::Register("BonusWorld" + std::to_string(n), build);
        const Construction construction;
        return SceneObject::Create("Game Manager").Add<GameManager>();
    }

    // The level and bonus-world scenes loaded, once the changes under way have ended.
    std::vector<std::string> LevelScenes() {
        RunFrames(5);
        std::vector<std::string> names = Scenes::LoadedNames();
        // Scenes with other names are dropped, so that the comparison concerns levels and bonus
        // worlds alone.
        std::erase_if(names, [](const std::string& name) {
            return !name.starts_with("Level") && !name.starts_with("BonusWorld");
        });
        return names;
    }

    using Names = std::vector<std::string>;
};

TEST_F(LevelScenesTest, AFirstStartShowsLevelOneOfAFreshTable) {
    GameManager& game = Boot();
    EXPECT_EQ(LevelScenes(), Names{"Level1"});
    EXPECT_EQ(game.currentSelectedCar, 0);
    EXPECT_EQ(game.currentLevel, 1);
    EXPECT_EQ(game.UpgradeLevelEngine(), 1);
    ASSERT_EQ(game.worlds.size(), 8u);
    const LevelState expected[] = {LevelState::Unlocked, LevelState::Locked,    LevelState::Locked,
                                   LevelState::Locked,   LevelState::Locked,    LevelState::Locked,
                                   LevelState::Locked,   LevelState::ComingSoon};
    for (std::size_t world = 0; world < 8; ++world) EXPECT_EQ(game.worlds[world].currentLevelState, expected[world]);
    // Seven worlds of four levels make 28, so index 6 and index 3 give 6 * 4 + 3 + 1 = 28, the
    // last level there is.
    EXPECT_EQ(game.worlds[6].levelsData[3].id, 28);
    EXPECT_TRUE(game.worlds[6].levelsData[3].lastInWorld);
}

TEST_F(LevelScenesTest, StoredProgressOutOfRangeIsBroughtIntoIt) {
    struct Case {
        int level, selected, car;  // stored
        int expectedLevel, expectedSelected, expectedCar;
    };
    // 999 comes down to 28, while -3 and 0 come up to 1; the last row is in range and stays. The
    // selected level is bounded by the table and not by the level reached: the second row ends
    // with level 1 reached and level 28 shown.
    const Case cases[] = {{999, -3, 40, 28, 1, 0}, {0, 40, -1, 1, 28, 0}, {5, 3, 0, 5, 3, 0}};
    for (const Case& test : cases) {
        Restart();
        // The values go in after the Restart and before Boot, so that the new manager finds them
        // when it starts.
        StoredSettings::SetInt("ppCurrentLevel", test.level);
        StoredSettings::SetInt("ppCurrentSelectedLevel", test.selected);
        StoredSettings::SetInt("ppCurrentCarId", test.car);
        GameManager& game = Boot();
        EXPECT_EQ(game.currentLevel, test.expectedLevel) << test.level;
        EXPECT_EQ(game.currentSelectedLevel, test.expectedSelected) << test.selected;
        EXPECT_EQ(game.currentSelectedCar, test.expectedCar) << "a car that no template exists for";
        EXPECT_EQ(LevelScenes(), Names{"Level" + std::to_string(test.expectedSelected)});
    }
}

TEST_F(LevelScenesTest, EveryChangeLeavesExactlyTheSceneItShowsLoaded) {
    // Level 4 closes the first world, so a win here has a bonus world to lead to.
    StoredSettings::SetInt("ppCurrentLevel", 4);
    StoredSettings::SetInt("ppCurrentSelectedLevel", 4);
    GameManager& game = Boot();
    ASSERT_EQ(LevelScenes(), Names{"Level4"});

    // Winning the last level of a world leads into its bonus world, without advancing.
    game.metaReached = true;
    game.ChangeLevel();
    EXPECT_EQ(LevelScenes(), Names{"BonusWorld1"});
    EXPECT_TRUE(game.bonusWasPlayed);
    EXPECT_EQ(game.currentLevel, 4);

    // After the bonus world comes the next level.
    game.ChangeLevel();
    EXPECT_EQ(LevelScenes(), Names{"Level5"});
    EXPECT_FALSE(game.bonusWasPlayed);
    EXPECT_EQ(game.currentLevel, 5);
    EXPECT_EQ(StoredSettings::GetInt("ppCurrentSelectedLevel", 0), 5);

    // Picking an earlier level shows it and keeps the progress.
    game.ChangeLevelForSelected(3);
    EXPECT_EQ(LevelScenes(), Names{"Level3"});
    EXPECT_EQ(game.currentLevel, 5);

    // A won replay of an earlier level changes nothing.
    game.metaReached = true;
    game.ChangeLevel();
    EXPECT_EQ(LevelScenes(), Names{"Level3"});
    // The win is used up although it moved nothing, so it cannot count for a later change.
    EXPECT_FALSE(game.metaReached);

    // A pick made while a bonus world is up leaves the bonus world behind.
    game.ChangeLevelForSelected(4);
    // Called for its frames alone: the pick has to be finished before the next change begins.
    LevelScenes();
    // Puts the progress back from 5 to the level on show. Otherwise the win would be a replay of
    // an earlier level, which changes nothing, as the step above shows.
    game.currentLevel = 4;
    game.metaReached = true;
    game.ChangeLevel();
    ASSERT_EQ(LevelScenes(), Names{"BonusWorld1"});
    // A value other than 1, so that the 1 expected below can come only from a reset.
    game.currentBonus = 2;
    game.ChangeLevelForSelected(2);
    EXPECT_EQ(LevelScenes(), Names{"Level2"});
    EXPECT_FALSE(game.bonusWasPlayed);
    EXPECT_EQ(game.currentBonus, 1);
}

}  // namespace
}  // namespace Pelmora
