/*
 * Caches the z of the linked dive point on creation, so the link must be bound by then.
 */
#include "game/levels/QTETrigger.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {

void QTETrigger::Bind(Fields& fields) {
    PELMORA_BIND(fields, perfectDivePoint);
}

void QTETrigger::OnCreate() {
    perfectDiveZPosition = perfectDivePoint->Position().z;
}

}  // namespace Pelmora
