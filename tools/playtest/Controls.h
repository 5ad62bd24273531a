#pragma once

#include <string_view>

namespace Pelmora {
class SceneObject;
}

namespace Pelmora::Playtest {

// The control that a script names: an object of that name, or "A/B" for a B somewhere below an A. Of several, the
// first that the player can see, else the first that is active, else none.
SceneObject* FindControl(std::string_view path);

}  // namespace Pelmora::Playtest
