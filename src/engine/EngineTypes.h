#pragma once

namespace Pelmora {

// Lets data files name the engine's own components.
void RegisterEngineTypes();

}  // namespace Pelmora
