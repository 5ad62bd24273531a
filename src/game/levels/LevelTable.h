#pragma once

#include <vector>

namespace Pelmora {

// How far the player has come with a level or a world.
enum class LevelState { Locked = 0, Unlocked = 1, Finished = 2, ComingSoon = 3 };

// One level of the table; ids are 1-based and unique over all worlds.
struct Level {
    int id = 0;
    LevelState CurrentLevelState = LevelState::Locked;
    bool lastInWorld = false;
};

// A world of levels; ids are 0-based. A world takes the state of its last level that is not locked.
struct World {
    int id = 0;
    LevelState currentLevelState = LevelState::Locked;
    std::vector<Level> levelsData;
};

// The table of `worldAmount` worlds of `levelsPerWorld` levels for a player who has reached `currentLevel`: the levels
// before it finished, it unlocked, and those beyond `levelsAvailable` coming soon.
std::vector<World> BuildLevelTable(int worldAmount, int levelsPerWorld, int levelsAvailable, int currentLevel);

}  // namespace Pelmora
