#include "scenes/SceneRegistry.h"

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "scenes/cars/CarTemplate.h"
#include "scenes/course/CourseScene.h"

namespace Pelmora {

namespace {

// The levels that have files so far: the City's four and the Bridge's four.
constexpr int levelCount = 8;

// The bonus worlds that have files so far, by the number of the world they follow: the City's.
constexpr int bonusWorldCount = 1;
constexpr int levelsPerWorld = 4;

// The cars that have models so far, by id.
constexpr int carCount = 5;

}  // namespace

void RegisterScenesAndTemplates() {
    for (int level = 1; level <= levelCount; ++level) {
        Scenes::Register(Format("Level{}", level),
                         [level] { BuildCourse(level, Format("levels/Level{}.json", level)); });
    }
    // A bonus world shows its distances as the last level of the world it follows.
    for (int world = 1; world <= bonusWorldCount; ++world) {
        Scenes::Register(Format("BonusWorld{}", world),
                         [world] { BuildCourse(world * levelsPerWorld, Format("levels/BonusWorld{}.json", world)); });
    }
    for (int id = 0; id < carCount; ++id) {
        const std::string name = Format("car{:02}", id);
        Template::Register("cars/" + name + ".json", [name](SceneObject* parent) -> SceneObject& {
            return BuildCar(name, "cars/models/" + name + ".json", parent);
        });
    }
}

}  // namespace Pelmora
