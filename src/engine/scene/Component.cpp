#include "engine/scene/Component.h"

#include "engine/scene/SceneSystem.h"

namespace Pelmora {

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

RectTransform& Component::GetRect() const {
    return object->GetRect();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (object) SceneSystem::Current().Life().Settle(*this);
}

void Component::SetObjectActive(bool active) const {
    object->SetActive(active);
}

// These run only where a component does not override them, and tell the engine to stop calling.
void Component::OnPhysicsStep() {
    unusedHooks |= LifeCycle::physicsStepHook;
}

void Component::OnFrame() {
    unusedHooks |= LifeCycle::frameHook;
}

void Component::OnAfterFrame() {
    unusedHooks |= LifeCycle::afterFrameHook;
}

}  // namespace Pelmora
