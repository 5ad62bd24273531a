#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class SceneObject;

// Counts the rivals behind the player and shows the place, 1 for the first, on the game screen.
class PlaceCounter : public Component {
public:
    Ref<SceneObject> player;
    std::vector<Ref<SceneObject>> others;
    int placeDisplay = 0;     // the player's place once a run has started; 1 is the first
    int lastPlace = noCount;  // the last count of cars behind the player

    // Before the first frame of a run there is no count, so that the first frame always shows a place.
    static constexpr int noCount = -1;

    // In single-player mode there is no place to show.
    void Setup(SceneObject& car, std::vector<Ref<SceneObject>> rivals);

    // The place with its ordinal suffix, as the game screen shows it.
    static std::string PlaceText(int place);

protected:
    void OnFrame() override;
};

}  // namespace Pelmora
