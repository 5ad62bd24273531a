/*
 * Ranks the player by comparing z positions in each frame of a started run, and passes a text on
 * only when the count of rivals behind has changed.
 */
#include "game/run/PlaceCounter.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/run/GameManager.h"
#include "game/run/RunLinks.h"
#include "ui/toolkit/Extensions.h"

namespace Pelmora {
void PlaceCounter::Setup(SceneObject& car, std::vector<Ref<SceneObject>> rivals) {
    if (GameManager::instance && GameManager::instance->onePlayer) {
        Object().SetActive(false);
        RunLinks::HidePlace();
    }
    player = car;
    others = std::move(rivals);
}

std::string PlaceCounter::PlaceText(int place) {
    return std::to_string(place) + "<voffset=0.35em><size=50%>" + TamblinUi::Extensions::OrdinalIndicator(place) +
           "</size></voffset>";
}

void PlaceCounter::OnFrame() {
    if (!GameManager::instance || !GameManager::instance->gameStarted || !player) return;
    const float z = player->GetTransform().Position().z;
    // A greater z is further ahead; a rival level with the player does not count as behind.
    const int behind = int(std::count_if(others.begin(), others.end(), [z](const Ref<SceneObject>& other) {
        return other && other->GetTransform().Position().z < z;
    }));
    // The first frame of a run always sets the place, so a player who is last throughout still gets one.
    if (behind == lastPlace) return;
    lastPlace = behind;
    // With five rivals, three of them behind, the place is 5 - 3 + 1 = 3; with none behind it is
    // 6.
    placeDisplay = int(others.size()) - behind + 1;
    RunLinks::ShowPlace(PlaceText(placeDisplay));
}

}  // namespace Pelmora
