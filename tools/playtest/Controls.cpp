#include "playtest/Controls.h"

#include <algorithm>
#include <vector>

#include "engine/core/Display.h"
#include "engine/core/Format.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"

namespace Pelmora::Playtest {

namespace {

// The object that a component's field of this name points at, as the layout gives it, or null. The path is looked
// for below the owner and then below each object above it, as the layout itself is read.
SceneObject* FieldTarget(const SceneObject& owner, std::string_view field) {
    if (!owner.description) return nullptr;
    for (const ObjectDescription::Part& part : owner.description->components) {
        for (auto layer = part.layers.rbegin(); layer != part.layers.rend(); ++layer) {
            const auto value = layer->IsObject() ? layer->Find(field) : std::nullopt;
            if (!value || !value->IsText()) continue;
            const auto path = value->As<std::string>();
            for (const SceneObject* at = &owner; at; at = at->Parent()) {
                if (SceneObject* found = at->FindBelow(path)) return found;
            }
            return nullptr;
        }
    }
    return nullptr;
}

// Whether the object has the path's earlier parts, in order, above it.
bool HasAbove(const SceneObject& object, const std::vector<std::string>& parts) {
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
    const auto consider = [&](SceneObject* candidate) {
        if (!candidate || visible || !candidate->IsActiveInHierarchy() || !HasAbove(*candidate, parts)) return;
        if (Interface::IsVisible(*candidate)) {
            visible = candidate;
        } else if (!active) {
            active = candidate;
        }
    };
    for (SceneObject* root : Scenes::Roots()) {
        root->ForEach([&](SceneObject& object) {
            if (object.name == parts.back()) consider(&object);
            consider(FieldTarget(object, parts.back()));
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
