/*
 * Holds pointers to particle systems without owning them, and in the Effects phase advances the
 * running ones by the frame's time. A system must be removed before it is destroyed.
 */
#include "engine/render/ParticleEffects.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Pelmora {

void ParticleEffects::Add(ParticleSystem& system) {
    systems.push_back(&system);
}

void ParticleEffects::Remove(ParticleSystem& system) {
    std::erase(systems, &system);
}

void ParticleEffects::Run(FramePhase phase) {
    if (phase != FramePhase::Effects) return;
    const float seconds = Time::Delta();
    for (ParticleSystem* system : systems) {
        if (system->IsRunning()) system->Simulate(seconds);
    }
}

}  // namespace Pelmora
