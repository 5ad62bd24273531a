#pragma once

#include <vector>

#include "engine/io/DataNode.h"

namespace Pelmora {

class Component;
class SceneObject;

// The game's components that a content file puts on objects a builder made: for each object by name, its components
// by type with their fields, as a layout gives them:
//
//     "components": { "LevelManager": { "LevelManager": { "places": ["Place0", "Place1", "Place2", "Place3"] } } }
//
// Fields are read once every object exists, so that references may point anywhere in what was built.
class Attachments {
public:
    // Adds the components that `list` names for objects below `root`. An unknown object or type is a DataError.
    void Add(SceneObject& root, const DataNode& list);

    // Reads every added component's fields.
    void BindAll();

private:
    struct Pending {
        Component* component;
        DataNode fields;
    };
    std::vector<Pending> pending;
};

}  // namespace Pelmora
