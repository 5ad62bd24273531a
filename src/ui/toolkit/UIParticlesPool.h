#pragma once

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class ParticleSystem;
}

namespace Pelmora::TamblinUi {

// Plays an effect from a ring of copies, so that quick repeated plays do not cut each other off.
class UIParticlesPool : public Component {
public:
    Ref<ParticleSystem> psOriginal;  // the effect to copy; a layout's object
    std::vector<Ref<ParticleSystem>> listSpawnedParticles;
    std::deque<Ref<ParticleSystem>> queueSpawnedParticles;  // ready to play, first in first out
    int qtyTotalPool = 10;

    void Bind(Fields& fields) override;

    // Plays the copy that has rested longest; nothing while every copy is still playing.
    void TryToPlayParticleEffect();

protected:
    void OnCreate() override;
};

}  // namespace Pelmora::TamblinUi
