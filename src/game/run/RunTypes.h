#pragma once

namespace Pelmora {

// Lets data files name the components of the run: the game manager, the level scenes' markers, the cars and the
// measurement of a run.
void RegisterRunTypes();

// The scene a start begins with: its camera, and the controller that loads the interface beside it.
inline constexpr const char* bootSceneName = "Boot";
void RegisterBootScene();

}  // namespace Pelmora
