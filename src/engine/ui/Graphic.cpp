/*
 * Binds the fields that graphics share and gives the default touch test, which takes the whole
 * rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScreenSpace.h"

namespace Pelmora {

void Graphic::Bind(Fields& fields) {
    PELMORA_BIND(fields, color, raycastTarget);
}

bool Graphic::Contains(Vec2 screenPoint) const {
    return ScreenSpace::Contains(GetRect(), screenPoint);
}

}  // namespace Pelmora
