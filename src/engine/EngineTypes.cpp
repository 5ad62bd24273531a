#include "engine/EngineTypes.h"

#include "engine/scene/ComponentTypes.h"

namespace Pelmora {

void RegisterEngineTypes() {
    // Drawing

    // Physics

    // Effects and sound

    // Interface

    // Text
}

}  // namespace Pelmora
