/*
 * Plays the particle systems of the finish when the game manager reports that the line was
 * reached. Fireworks start at once, while the explosions are callbacks placed on one sequence at
 * growing times. A level reset restores the wording of the finish sign.
 */
#include "game/effects/FinishLineEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "game/run/GameManager.h"

namespace Pelmora {
namespace {

// Each system is an optional scene link, so an unset one is passed over.
void PlayIfSet(const Ref<ParticleSystem>& system) {
    if (system) system->Play();
}

}  // namespace

void FinishLineEffects::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, psFinishLineExplosionL, psFinishLineExplosionR, psFinishLineExplosionCenter,
                          psFinishLineFireworksL, psFinishLineFireworksR, finishLineCrossExplosionsDelay,
                          m3dFinishLine);
}

void FinishLineEffects::OnEnable() {
    if (!GameManager::instance) return;
    Listen(GameManager::instance->onFinishLineReached, &FinishLineEffects::OnFinishLineReached);
    Listen(GameManager::instance->onResetLevel, &FinishLineEffects::OnResetLevel);
}

void FinishLineEffects::OnFinishLineReached() {
    PlayIfSet(psFinishLineFireworksL);
    PlayIfSet(psFinishLineFireworksR);
    Sequence explosions = Tweens::NewSequence(this);
    const std::size_t pairs = psFinishLineExplosionL.size();
    for (std::size_t k = 0; k < pairs; ++k) {
        // With three pairs and a delay of 0.2 s, the pairs fire at 0, 0.2 and 0.4 s, and the
        // centre at 0.6 s.
        const float at = float(k) * finishLineCrossExplosionsDelay;
        // `k` is captured by value, because the callback runs after the loop has moved on.
        explosions.InsertCallback(at, [this, k] {
            PlayIfSet(psFinishLineExplosionL[k]);
            // A right side with fewer explosions than the left leaves the rest of the pairs half.
            if (k < psFinishLineExplosionR.size()) PlayIfSet(psFinishLineExplosionR[k]);
        });
    }
    explosions.InsertCallback(float(pairs) * finishLineCrossExplosionsDelay,
                              [this] { PlayIfSet(psFinishLineExplosionCenter); });
}

void FinishLineEffects::OnResetLevel() {
    if (m3dFinishLine) m3dFinishLine->text = "FINISH LINE";
}

}  // namespace Pelmora
