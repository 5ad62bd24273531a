#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Pelmora {

// The sun: light from one direction, along its object's forward axis. The brightest enabled one lights the world and
// sets the direction of shadows; without one, lit materials see only the ambient light.
class Light : public Component {
public:
    Color color = Color::FromHex(0xFFF4E0);
    float intensity = 1;

    // How dark a shadow is, from 0 (none) to 1 (black).
    float shadowStrength = 0.55f;

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Pelmora
