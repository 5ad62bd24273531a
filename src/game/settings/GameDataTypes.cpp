/*
 * Registers the stored-data components in one call, which has to come before data that names them
 * is loaded; a new one is added to the list.
 */
#include "game/settings/GameDataTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/cars/CarData.h"
#include "game/cars/CarsManager.h"
#include "game/economy/VirtualCurrencyController.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/settings/SettingsManager.h"

namespace Pelmora {

void RegisterGameDataTypes() {
    ComponentTypes::Register<SettingsManager, VirtualCurrencyManager, VirtualCurrencyController, CarsManager,
                             CarData>();
}

}  // namespace Pelmora
