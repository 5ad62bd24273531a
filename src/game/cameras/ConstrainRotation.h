#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Transform;

// Keeps an object at a fixed offset from the object two levels above it, without turning with it, such as a marker over
// a car that must stay upright while the car pitches. When created it moves itself under the level, and from then on
// follows its former grandparent.
class ConstrainRotation : public Component {
public:
    Quat initRotation{1, 0, 0, 0};
    Vec3 initOffset{0};  // m, in world axes
    Ref<Transform> myParent;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Pelmora
