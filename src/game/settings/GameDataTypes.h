#pragma once

namespace Pelmora {

// Lets data files name the components of the game's stored data: settings, coins and the car catalogue.
void RegisterGameDataTypes();

}  // namespace Pelmora
