#pragma once

namespace Pelmora {

// Lets layouts name the game's screens and widgets, and registers the scene "UI", built from its layout file.
void RegisterUiScene();

}  // namespace Pelmora
