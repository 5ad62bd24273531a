#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Transform;

// A point that stands where the player's car is, for a cinematic camera to follow and look at.
class CameraTarget : public Component {
public:
    Ref<Transform> target;
    bool targetIsSet = false;

    void Bind(Fields& fields) override;

    void SetTarget(Transform& followed);
    void RemoveTarget();

protected:
    void OnFrame() override;
};

}  // namespace Pelmora
