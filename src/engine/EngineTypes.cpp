#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ComponentTypes.h"

namespace Pelmora {

void RegisterEngineTypes() {
    // Drawing
    ComponentTypes::Register<Camera, Light, MeshRenderer, ParticleSystem, LineRenderer, SpriteRenderer, TextMesh>();

    // Physics
    ComponentTypes::Register<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, WheelCollider>();

    // Effects and sound
    ComponentTypes::Register<AudioSource>();

    // Interface

    // Text
}

}  // namespace Pelmora
