/*
 * Reads one component's fields from its stacked layers and turns object paths into scene objects.
 * Find notes each name it is asked for, and RejectUnclaimed later compares the keys of every layer
 * with those notes, so it must run after the last Find.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/ComponentTypes.h"

namespace Pelmora {

// At least one layer is needed to bind a required Ref that no layer mentions, because its errors
// are reported against the last one.
Fields::Fields(SceneObject& owner, std::vector<DataNode> layers) : owner(owner), layers(std::move(layers)) {}

std::optional<DataNode> Fields::Find(std::string_view name) {
    // Claimed even when no layer gives it, since being asked for is what makes a name a field.
    if (std::ranges::find(claimed, name) == claimed.end()) claimed.emplace_back(name);
    // The last layer lies over the others.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (auto found = layer->Find(name)) return found;
    }
    return std::nullopt;
}

void Fields::RejectUnclaimed() const {
    for (const DataNode& layer : layers) {
        for (const std::string& key : layer.Keys()) {
            if (std::ranges::find(claimed, key) == claimed.end()) {
                layer[key].Fail(Format("\"{}\" is not a field of this component", key));
            }
        }
    }
}

// Cuts the first name off the list: "a, b" returns "a" and leaves " b", whose space is trimmed on
// the next call. BindAll calls this from left to right, which keeps names and members in step.
std::string_view Fields::TakeName(std::string_view& names) {
    const auto comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    return name;
}

SceneObject& Fields::Resolve(const DataNode& place, std::string_view path) const {
    if (path == ".") return owner;
    SceneObject* top = &owner;
    // Climbs one parent at a time, so a match under a near ancestor wins over one under a farther
    // ancestor.
    for (SceneObject* at = &owner; at; at = at->Parent()) {
        if (SceneObject* found = at->FindBelow(path)) return *found;
        top = at;
    }
    // The topmost object lies below nothing, so it is matched by its own name.
    if (top->name == path) return *top;
    place.Fail(Format("there is no object \"{}\" within reach of \"{}\"", path, owner.name));
}

void Fields::FailMissing(const DataNode& place, const SceneObject& target, const std::type_info& type) {
    place.Fail(Format("\"{}\" has no {}", target.name, ComponentTypes::NameOfType(type)));
}

}  // namespace Pelmora
