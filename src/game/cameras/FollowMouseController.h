#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

// A marker that follows the pointer across a plane, showing one object while the button is up and another while it is
// held.
class FollowMouseController : public Component {
public:
    // The range, in local units, over which the marker moves as the pointer crosses the screen.
    float minX = -5;
    float maxX = 5;
    float minY = -5;
    float maxY = 5;
    bool cursorVisible = true;
    Vec2 offset{0};
    Ref<SceneObject> upState;
    Ref<SceneObject> downState;
    bool isOnCanvas = false;  // the marker is an interface picture, which must not catch the touches it follows

    void Bind(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Pelmora
