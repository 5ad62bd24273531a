#include "playtest/Controls.h"

#include <algorithm>
#include <vector>

#include "engine/core/Display.h"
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

// How finely the screen is searched for a point of the course: this many steps across each side.
constexpr int courseGridSteps = 24;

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

bool IsTappable(const SceneObject& control) {
    return control.IsActiveInHierarchy() && Interface::IsVisible(control) && Interface::IsReachable(control);
}

std::vector<SceneObject*> TappableControls() {
    std::vector<SceneObject*> controls;
    for (SceneObject* root : Scenes::Roots()) {
        root->ForEach([&](SceneObject& object) {
            if (!object.IsActiveInHierarchy() || !Interface::IsVisible(object)) return;
            if (Interface::ObjectAt(Interface::ScreenCenter(object)) == &object) controls.push_back(&object);
        });
    }
    return controls;
}

std::optional<Vec2> CoursePoint() {
    const Vec2 size = Display::Size();
    const Vec2 middle = size * 0.5f;
    std::vector<Vec2> points;
    for (int column = 1; column < courseGridSteps; ++column) {
        for (int row = 1; row < courseGridSteps; ++row) {
            points.push_back({size.x * float(column) / courseGridSteps, size.y * float(row) / courseGridSteps});
        }
    }
    std::ranges::sort(points, {}, [middle](Vec2 point) { return Length(point - middle); });
    for (const Vec2& point : points) {
        // A touch area that draws nothing, such as the start's, belongs to the course as the player sees it.
        const SceneObject* covering = Interface::ObjectAt(point);
        if (!covering || !Interface::IsVisible(*covering)) return point;
    }
    return std::nullopt;
}

}  // namespace Pelmora::Playtest
