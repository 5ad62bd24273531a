#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Pelmora {

class DataNode;
class SceneObject;

// A recipe for an object, known by name: a registered builder, or else a layout file such as "effects/blast.json".
class Template {
public:
    // Makes the object under `parent`, which may be null. Runs inside a Construction.
    using Builder = std::function<SceneObject&(SceneObject* parent)>;
    static void Register(std::string name, Builder build);

    Template() = default;
    explicit Template(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }

    // A registered builder or a layout file among the resources, so that Instantiate can make it.
    bool Exists() const;

    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    // Its components are created with the object already at that place in the world.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

private:
    std::string name;
};

// A template's name.
void Read(const DataNode& node, Template& out);

}  // namespace Pelmora
