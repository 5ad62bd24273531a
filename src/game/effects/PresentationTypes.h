#pragma once

namespace Pelmora {

// Lets scene files name the cameras and the level's effects.
void RegisterPresentationTypes();

}  // namespace Pelmora
