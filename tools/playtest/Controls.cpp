#include "playtest/Controls.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"

namespace Pelmora::Playtest {

namespace {

// Whether the object is named as the last part of the path and has the earlier parts, in order, above it.
bool Matches(const SceneObject& object, const std::vector<std::string>& parts) {
    if (object.name != parts.back()) return false;
    auto part = parts.rbegin() + 1;
    for (const SceneObject* above = object.Parent(); above && part != parts.rend(); above = above->Parent()) {
        if (above->name == *part) ++part;
    }
    return part == parts.rend();
}

}  // namespace

SceneObject* FindControl(std::string_view path) {
    const auto parts = Split(path, '/');
    SceneObject* active = nullptr;
    SceneObject* visible = nullptr;
    for (SceneObject* root : Scenes::Roots()) {
        root->ForEach([&](SceneObject& object) {
            if (visible || !Matches(object, parts)) return;
            if (object.IsActiveInHierarchy() && Interface::IsVisible(object)) {
                visible = &object;
            } else if (!active && object.IsActiveInHierarchy()) {
                active = &object;
            }
        });
        if (visible) return visible;
    }
    return active;
}

}  // namespace Pelmora::Playtest
