#include "game/vehicle/PlayersDataController.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace Pelmora {

void PlayersDataController::Bind(Fields& fields) {
    PELMORA_BIND(fields, names);
}

void PlayersDataController::PrepareData() {
    // Fisher and Yates, from the game's generator so that a seed gives the same names.
    for (int index = int(namesList.size()) - 1; index > 0; --index) {
        std::swap(namesList[std::size_t(index)], namesList[std::size_t(Random().Range(0, index + 1))]);
    }
    nameId = 0;
}

std::string PlayersDataController::GetName() {
    if (namesList.empty()) return {};
    return namesList[std::size_t(nameId++) % namesList.size()];
}

}  // namespace Pelmora
