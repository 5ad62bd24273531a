#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace Pelmora::EventDelivery {

// Whether `object` has a running component that implements Handler.
template <class Handler>
bool Handles(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

// The nearest object from `from` upwards that handles the event, or null.
template <class Handler>
SceneObject* FindHandler(SceneObject* from) {
    for (SceneObject* at = from; at; at = at->Parent()) {
        if (Handles<Handler>(*at)) return at;
    }
    return nullptr;
}

// Calls `method` on every running handler of `object`. A handler that throws is reported and the others still run.
template <class Handler>
void Send(SceneObject* object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    if (!object) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->Components()) {
        if (dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    }
    for (const Ref<Component>& handler : handlers) {
        if (!handler || !handler->IsRunning()) continue;
        Runtime::Current().Guard([&] { (dynamic_cast<Handler*>(handler.Get())->*method)(event); });
    }
}

}  // namespace Pelmora::EventDelivery
