#include "engine/EngineTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"

namespace Pelmora {

void RegisterEngineTypes() {
    // Drawing
    ComponentTypes::Register<Camera, Light, MeshRenderer, ParticleSystem, LineRenderer, SpriteRenderer>();

    // Physics

    // Effects and sound

    // Interface

    // Text
}

}  // namespace Pelmora
