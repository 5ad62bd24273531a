#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Transform;

// A camera that trails an object smoothly at every physics step, drawing back the higher the object flies above the
// ground.
class CameraFollow : public Component {
public:
    Ref<Transform> transformToFollow;
    float positionSpeed = 10;  // share of the way to the wanted position covered a second
    Vec3 offset{0};            // from the object, in metres at a distance factor of 1
    float rotationSpeed = 0.5f;
    Vec3 rotationOffset{0};       // the point looked at, from the object; also an extra turn in degrees
    float cameraMinDistance = 1;  // distance factor on the ground
    float cameraMaxDistance = 2;  // and from 10 m above it
    float cameraDistance = 1;

    void Bind(Fields& fields) override;

protected:
    void OnPhysicsStep() override;
};

}  // namespace Pelmora
