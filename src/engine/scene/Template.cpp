/*
 * Turns a template's name into an object, by a registered builder or else from a layout file. Both
 * ways run inside a Construction, and the overload that places the object opens one of its own
 * around the plain one.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/io/DataNode.h"
#include "engine/io/Resources.h"
#include "engine/scene/Layout.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {

namespace {

// Filled once at start-up, before any runtime exists.
std::map<std::string, Template::Builder, std::less<>>& Builders() {
    static std::map<std::string, Template::Builder, std::less<>> builders;
    return builders;
}

}  // namespace

void Template::Register(std::string name, Builder build) {
    Builders()[std::move(name)] = std::move(build);
}

bool Template::Exists() const {
    return Builders().contains(name) || Resources::FindPath(name).has_value();
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    const Construction construction;
    const auto builder = Builders().find(name);
    // A builder hides a layout file of the same name.
    return builder != Builders().end() ? builder->second(parent) : Layout::Load(name, parent);
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    // Stays open until the object has been placed; the one in the inner call ends too early for
    // that.
    const Construction construction;
    SceneObject& object = Instantiate(parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object;
}

void Read(const DataNode& node, Template& out) {
    out = Template(node.As<std::string>());
}

}  // namespace Pelmora
