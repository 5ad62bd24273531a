#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "scenes/course/CourseProfile.h"

namespace Pelmora {

// The City's skyline along both sides of a course and its final ground: rows of towers with bands of windows, and
// trees between them and the barriers. Laid out from the level's seed, so a level looks the same at every visit.
// Cut into pieces along the course, so that culling leaves out what the camera has passed.
std::vector<SharedMesh> BuildCityScenery(const CourseDescription& course, const CourseProfile& profile);

}  // namespace Pelmora
