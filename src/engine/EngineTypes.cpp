#include "engine/EngineTypes.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/ComponentTypes.h"

namespace Pelmora {

void RegisterEngineTypes() {
    // Drawing

    // Physics
    ComponentTypes::Register<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, WheelCollider>();

    // Effects and sound

    // Interface

    // Text
}

}  // namespace Pelmora
