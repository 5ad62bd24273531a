#pragma once

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "scenes/course/CourseProfile.h"
#include "scenes/course/RoadMesh.h"

namespace Pelmora {

// What tells one world from another at a glance, beyond the colours its levels' files choose: the road's colours and
// the kind of scenery along it. A level's file names its world: "City", "Bridge", or "Bonus" for the gold worlds that
// follow the last level of a world.
struct WorldLook {
    RoadColors road;
    std::vector<SharedMesh> (*buildScenery)(const CourseDescription& course, const CourseProfile& profile);
};

// Null for a name that no world has.
const WorldLook* FindWorldLook(const std::string& world);

}  // namespace Pelmora
