#pragma once

#include <vector>

#include "engine/core/Runtime.h"

namespace Pelmora {

class ParticleSystem;

// Moves every enabled particle system once a frame, after the final poses, on scaled time.
class ParticleEffects : public System {
public:
    static ParticleEffects& Instance() { return Runtime::Get<ParticleEffects>(); }

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void Run(FramePhase phase) override;

private:
    std::vector<ParticleSystem*> systems;
};

}  // namespace Pelmora
