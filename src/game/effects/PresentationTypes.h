#pragma once

namespace Pelmora {

// Lets scene files name the cameras, the audio manager and the level's effects.
void RegisterPresentationTypes();

}  // namespace Pelmora
