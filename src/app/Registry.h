#pragma once

namespace Pelmora {

// The one list of what is made by name: component types that data files may name, templates and scenes.
void RegisterEverything();

// What both the game and the test tool do once their runtime stands: register everything, take the device's locale
// for numbers and language, and load the boot scene.
void StartGame();

}  // namespace Pelmora
