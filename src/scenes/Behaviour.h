#pragma once

#include "engine/io/DataNode.h"

namespace Pelmora {

class SceneObject;

// Puts the game's objects and components on what a builder made, from a behaviour file shared by many courses or
// cars:
//
//     { "children": { "FinishLine": [ { "name": "FireworksL", "use": "effects/fireworks.json", "position": [-9, 12, 0]
//     } ] },
//       "components": { "LevelManager": { "LevelManager": { "places": ["Place0", "Place1", "Place2", "Place3"] } },
//                       "QTE": { "QTETrigger": { "perfectDivePoint": "PerfectDivePoint" } } } }
//
// Both name objects below `root`, or "." for `root` itself. "children" gives each new objects to hold, as layout
// descriptions (Layout.h); "components" gives each its components by type, with their fields as a layout gives them.
// Fields are read once everything exists, so that references may point anywhere in what was built. An unknown object
// or type is a DataError.
void ApplyBehaviour(SceneObject& root, const DataNode& behaviour);

}  // namespace Pelmora
