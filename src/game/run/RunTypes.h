#pragma once

namespace Pelmora {

// Lets data files name the components of the run: the game manager, the level scenes' markers, the cars and the
// measurement of a run.
void RegisterRunTypes();

}  // namespace Pelmora
