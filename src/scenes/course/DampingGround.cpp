/*
 * Each new contact writes the two bound drags over those of the touching body, leaving kinematic
 * bodies and contacts without a body unchanged.
 */
#include "scenes/course/DampingGround.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"

namespace Pelmora {

void DampingGround::Bind(Fields& fields) {
    PELMORA_BIND(fields, linearDamping, angularDamping);
}

void DampingGround::OnCollisionEnter(const Collision& collision) {
    Rigidbody* body = collision.Body();
    if (!body || body->IsKinematic()) return;
    body->SetDrag(linearDamping);
    body->SetAngularDrag(angularDamping);
}

}  // namespace Pelmora
