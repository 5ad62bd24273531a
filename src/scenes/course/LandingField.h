#pragma once

#include "engine/render/Mesh.h"
#include "scenes/course/CourseProfile.h"
#include "scenes/course/RoadMesh.h"

namespace Pelmora {

// What lies past the lip: the final ground, with a landing strip marked every few metres of the distance the game
// shows, the wall under the lip, and the finish arch over the strip.
struct LandingMeshes {
    SharedMesh field;
    SharedMesh arch;
};

// `shownMetresPerMetre` turns metres along z into the metres of the distance display. The ground beside the strip
// takes the grass of the world's road.
LandingMeshes BuildLandingField(const CourseDescription& course, const CourseProfile& profile, const RoadColors& colors,
                                float shownMetresPerMetre);

// A bright bar across the landing strip at z = 0, for the best jump line; its object is moved along the course.
SharedMesh BuildBestJumpLine(const CourseDescription& course);

// The start barrier's pole: hinged at x = 0 and reaching along -x across the road, so that turning it by -90 degrees
// about z lifts it. Returns the pole and its post.
struct BarrierMeshes {
    SharedMesh pole;
    SharedMesh post;
};
BarrierMeshes BuildStartBarrier(const CourseDescription& course);

}  // namespace Pelmora
