#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class WheelCollider;

// Spins a visible wheel with the wheel collider it follows.
class Wheel_rotation : public Component {
public:
    Ref<WheelCollider> wcComp;
    bool reverse = false;  // for a wheel modelled facing the other way

    void Bind(Fields& fields) override;

protected:
    void OnFrame() override;
};

}  // namespace Pelmora
