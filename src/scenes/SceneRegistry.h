#pragma once

namespace Pelmora {

// Registers the level scenes ("Level1", ...) and the car templates ("cars/car00.json", ..., as the car catalogue names
// them) that are built from the files in assets/levels and assets/cars/models.
void RegisterScenesAndTemplates();

}  // namespace Pelmora
