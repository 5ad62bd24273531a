#pragma once

#include <vector>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiDrawList.h"

namespace Pelmora {

// Turns the one finger into pointer events, once a frame. A press goes to the object under it; once the finger has
// moved past the drag threshold, the object that handles drags takes over and the press is let go without a click.
class PointerDispatch {
public:
    // The share of the screen's shorter side that a finger may wander before a press becomes a drag.
    static constexpr float dragThresholdShare = 0.02f;

    void Process(const std::vector<UiDrawItem>& drawList);

private:
    void Press(SceneObject* hit);
    void Move();
    void Release(SceneObject* hit);
    void Scroll(SceneObject* hit, float notches);

    PointerEvent event;
    bool held = false;
};

}  // namespace Pelmora
