#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentTypes.h"

namespace Pelmora {

void RegisterEngineTypes() {
    // Drawing

    // Physics

    // Effects and sound
    ComponentTypes::Register<AudioSource>();

    // Interface

    // Text
}

}  // namespace Pelmora
