#pragma once

#include "engine/core/Color.h"

namespace Pelmora {

// The light and air of the world that every lit material shares: the ambient light, the sky behind everything and the
// fog that fades distant things into the horizon. A level sets it when it loads.
struct Environment {
    // Ambient light from above and from below; a surface mixes the two by the way it faces.
    Color ambientSky = Color::FromHex(0x9DB8D9);
    Color ambientGround = Color::FromHex(0x6B6157);

    // The sky, straight up, at the horizon and straight down. Cameras that clear to the sky show it. Below the horizon
    // it best matches the fog, which is where fogged ground ends.
    Color skyTop = Color::FromHex(0x3F8FE0);
    Color skyHorizon = Color::FromHex(0xCFE6F5);
    Color skyBottom = Color::FromHex(0xCFE6F5);

    // Linear fog between two distances from the camera, in metres, towards `fogColor`.
    bool fog = true;
    Color fogColor = Color::FromHex(0xCFE6F5);
    float fogStart = 60;
    float fogEnd = 400;
};

}  // namespace Pelmora
