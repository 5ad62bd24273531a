#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "scenes/course/CourseProfile.h"

namespace Pelmora {

// The Bridge: the road is a deck high over open water, held by piers and by tall pylons whose cables fan down to its
// edges, with sailing boats below and the skyline of the far shores in the haze. Laid out from the level's seed and
// cut into pieces along the course, like every world's scenery.
std::vector<SharedMesh> BuildBridgeScenery(const CourseDescription& course, const CourseProfile& profile);

}  // namespace Pelmora
