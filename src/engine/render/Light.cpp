/*
 * Binds a light's colour, intensity and shadow strength as fields, and lists it with Graphics
 * while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Fields.h"

namespace Pelmora {

void Light::Bind(Fields& fields) {
    PELMORA_BIND(fields, color, intensity, shadowStrength);
}

void Light::OnEnable() {
    Graphics::Instance().Add(*this);
}

void Light::OnDisable() {
    Graphics::Instance().Remove(*this);
}

}  // namespace Pelmora
