/*
 * Computes the whole level table from four numbers, without stored state.
 */
#include "game/levels/LevelTable.h"

namespace Pelmora {

std::vector<World> BuildLevelTable(int worldAmount, int levelsPerWorld, int levelsAvailable, int currentLevel) {
    std::vector<World> worlds;
    for (int w = 0; w < worldAmount; ++w) {
        World world{.id = w};
        for (int k = 0; k < levelsPerWorld; ++k) {
            // With 10 levels per world, `w` 2 and `k` 3 give id 24.
            Level level{.id = w * levelsPerWorld + k + 1, .lastInWorld = k + 1 == levelsPerWorld};
            // Progress is tested before availability, so a level already reached is never marked
            // as coming soon, even beyond `levelsAvailable`.
            if (level.id < currentLevel) {
                level.CurrentLevelState = LevelState::Finished;
            } else if (level.id == currentLevel) {
                level.CurrentLevelState = LevelState::Unlocked;
            } else if (level.id > levelsAvailable) {
                level.CurrentLevelState = LevelState::ComingSoon;
            }
            if (level.CurrentLevelState != LevelState::Locked) world.currentLevelState = level.CurrentLevelState;
            world.levelsData.push_back(level);
        }
        worlds.push_back(std::move(world));
    }
    return worlds;
}

}  // namespace Pelmora
