#pragma once

namespace Pelmora {

// The one list of what is made by name: component types that data files may name, templates and scenes. Both the game
// and the test tool call it before the first frame.
void RegisterEverything();

// The scene that a start begins with.
inline constexpr const char* bootScene = "Boot";

}  // namespace Pelmora
