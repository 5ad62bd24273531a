/*
 * Hands the component classes of a run to the engine's type registry in a single call, so this
 * list decides which of them data files can name.
 */
#include "game/run/RunTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/levels/LevelManager.h"
#include "game/levels/QTETrigger.h"
#include "game/run/BestJumpController.h"
#include "game/run/DistanceCounter.h"
#include "game/run/GameManager.h"
#include "game/run/GameResultState.h"
#include "game/run/HoldIndicatorController.h"
#include "game/run/InitializationController.h"
#include "game/run/PlaceCounter.h"
#include "game/vehicle/PlayerManager.h"
#include "game/vehicle/PlayersDataController.h"
#include "game/vehicle/WheelVehicle.h"
#include "game/vehicle/Wheel_rotation.h"

namespace Pelmora {

// Call this before loading data that names one of these types. A new run component needs its
// header included above and its class added to the list.
void RegisterRunTypes() {
    ComponentTypes::Register<InitializationController, GameManager, LevelManager, QTETrigger, DistanceCounter,
                             PlaceCounter, BestJumpController, HoldIndicatorController, GameResultState, PlayerManager,
                             PlayersDataController, VehicleBehaviour::WheelVehicle, Wheel_rotation>();
}

}  // namespace Pelmora
