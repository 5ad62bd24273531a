#include "ui/toolkit/UIParticlesPool.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layout.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr float restSeconds = 0.5f;  // before a played copy may play again

}  // namespace

void UIParticlesPool::Bind(Fields& fields) {
    PELMORA_BIND(fields, psOriginal, qtyTotalPool);
}

void UIParticlesPool::OnCreate() {
    if (!psOriginal) return;
    for (int copy = 0; copy < qtyTotalPool; ++copy) {
        SceneObject& object = Layout::Copy(psOriginal->Object(), &Object());
        if (auto* effect = object.Find<ParticleSystem>()) {
            listSpawnedParticles.emplace_back(effect);
            queueSpawnedParticles.emplace_back(effect);
        }
    }
}

void UIParticlesPool::TryToPlayParticleEffect() {
    if (queueSpawnedParticles.empty()) return;
    Ref<ParticleSystem> effect = queueSpawnedParticles.front();
    queueSpawnedParticles.pop_front();
    if (!effect) return;
    effect->Play();
    if (!effect->Object().IsActiveInHierarchy()) {
        // Nothing shows from an inactive pool, and its wait would never end: the copy is ready again at once.
        queueSpawnedParticles.push_back(effect);
        return;
    }
    CallAfter(restSeconds, [this, effect] { queueSpawnedParticles.push_back(effect); });
}

}  // namespace Pelmora::TamblinUi
