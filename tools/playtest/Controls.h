#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Pelmora {
class SceneObject;
}

namespace Pelmora::Playtest {

// The control that a script names: an object of that name, or "A/B" for a B somewhere below an A. Of several, the
// first that the player can see, else the first that is active, else none. An object that a component's field points
// at is also named as that field, such as "buttonContinue".
SceneObject* FindControl(std::string_view path);

// Whether the player can see the control and a tap at its middle would reach it.
bool IsTappable(const SceneObject& control);

// Every control on screen that a tap at its middle reaches, back to front.
std::vector<SceneObject*> TappableControls();

// A point of the course: one that no visible control covers, the nearest to the middle of the screen. None while
// controls cover all of it.
std::optional<Vec2> CoursePoint();

}  // namespace Pelmora::Playtest
