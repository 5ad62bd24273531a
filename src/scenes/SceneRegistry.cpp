#include "scenes/SceneRegistry.h"

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "scenes/cars/CarTemplate.h"
#include "scenes/course/CourseScene.h"

namespace Pelmora {

namespace {

// The levels that have files so far: the City's four. The City's bonus world, "BonusWorld1", follows level 4 and is
// still to come.
constexpr int levelCount = 4;

// The cars that have models so far, by id.
constexpr int carCount = 5;

}  // namespace

void RegisterScenesAndTemplates() {
    for (int level = 1; level <= levelCount; ++level) {
        Scenes::Register(Format("Level{}", level),
                         [level] { BuildCourse(level, Format("levels/Level{}.json", level)); });
    }
    for (int id = 0; id < carCount; ++id) {
        const std::string name = Format("car{:02}", id);
        Template::Register("cars/" + name + ".json", [name](SceneObject* parent) -> SceneObject& {
            return BuildCar(name, "cars/models/" + name + ".json", parent);
        });
    }
}

}  // namespace Pelmora
