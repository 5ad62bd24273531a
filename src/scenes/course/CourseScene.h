#pragma once

#include <string>

namespace Pelmora {

class SceneObject;

// Builds the scene of level `level` (1 for "Level1") from its file, inside the scene's Construction: the road and its
// ground, the final ground, the trigger volumes of a run, the skyline, the sun, the sky and fog, the camera, and the
// named points that the game reads (start places, jump start, finish), all below one root object, "Level", which it
// returns.
//
// Objects that the game finds by name: "LevelManager" (which holds nothing but the cars of a run), "Place0" to
// "Place3", "JumpStartPoint", "FinishPoint", "PerfectDivePoint", "Main Camera", "StartBarrier" (its first child is the
// pole that lifts), "BestJumpLine" (its line "Line" and its label "BestJumpText"), "FinishLine" (the arch's foot), the
// camera's fly-by ("Flyby Look At", "Flyby Camera 0" to 2 and "Flyby Look 0" to 2), and each trigger volume under its
// tag's name. A bonus world's glass walls are described in GlassWalls.h.
SceneObject& BuildCourse(int level, const std::string& resource);

}  // namespace Pelmora
