#pragma once

#include "scenes/course/CourseProfile.h"

namespace Pelmora {

class Finishes;
class SceneObject;

// The row of glass walls across the final ground of a bonus world, each framed in gold and showing its multiplier
// ("x2") above the pane. Under "GlassWalls", wall N (from 1) is "Glass" + N, holding "Frame", the pane "Pane" that a
// smash hides, and its label "Multiplier". The walls have no collider of their own: whatever smashes them brings its
// trigger, so that until then a car passes through.
void AddGlassWalls(const CourseDescription& course, const CourseProfile& profile, Finishes& finishes,
                   SceneObject& scene);

}  // namespace Pelmora
