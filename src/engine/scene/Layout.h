#pragma once

#include <string>

#include "engine/io/DataNode.h"

// Objects described in data files:
//
//     { "name": "buttonBack", "use": "ui/parts/button.json", "active": false, "tag": "", "layer": "UI",
//       "rect": { "anchor": [0, 1], "pivot": [0, 1], "position": [40, -40], "size": [200, 200] },
//       "rotation": [0, 0, 45], "scale": 0.7,
//       "Image": { "sprite": "iconBack" }, "Button": { "enabled": false },
//       "children": [ ... ] }
//
// A member that begins with a capital is a component, with its fields (Fields.h). An object with "rect", or below one,
// is part of an interface; any other is placed by "position". In "rect", "anchor" sets both "anchorMin" and
// "anchorMax", and "stretch": [left, bottom, right, top] (or one number) fills the parent less those margins.
//
// "use" names a file, or an array of files, to start from. What stands beside it is laid over them: field by field for
// components and "rect", and child by child where the names agree.
namespace Pelmora {

class SceneObject;

namespace Layout {

SceneObject& Build(const DataNode& description, SceneObject* parent = nullptr);
SceneObject& Load(const std::string& resource, SceneObject* parent = nullptr);

// A new object from the description that `original` was built from, as active as the original now is. What was done to
// the original since it was built is not copied.
SceneObject& Copy(const SceneObject& original, SceneObject* parent);

}  // namespace Layout

}  // namespace Pelmora
