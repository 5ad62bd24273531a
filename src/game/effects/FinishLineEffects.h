#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class ParticleSystem;
class TextMesh;

// The finish line's celebration: fireworks on both sides, then pairs of explosions from the outside in, one pair every
// `finishLineCrossExplosionsDelay` seconds, and last one in the middle.
class FinishLineEffects : public Component {
public:
    std::vector<Ref<ParticleSystem>> psFinishLineExplosionL;
    std::vector<Ref<ParticleSystem>> psFinishLineExplosionR;  // at least as many as on the left
    Ref<ParticleSystem> psFinishLineExplosionCenter;
    Ref<ParticleSystem> psFinishLineFireworksL;
    Ref<ParticleSystem> psFinishLineFireworksR;
    float finishLineCrossExplosionsDelay = 0.2f;  // s
    Ref<TextMesh> m3dFinishLine;

    void Bind(Fields& fields) override;

    void OnFinishLineReached();
    void OnResetLevel();

protected:
    void OnEnable() override;
};

}  // namespace Pelmora
