#include "framework/core/FrameHostService.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadUtility.h"

namespace Ambrel {

namespace {

// Runs the routine to its end, then tells `finished`.
Pelmora::Routine RunThenTell(Pelmora::Routine routine, Pelmora::Action finished) {
    co_await routine;
    if (finished) finished();
}

}  // namespace

void FrameHostComponent::OnFrame() {
    if (service) service->FrameUpdated.Raise();
    Utility::ThreadUtility::InvokeAwaitingCallbacks();
}

void FrameHostComponent::OnAfterFrame() {
    if (service) service->FrameUpdatesDone.Raise();
}

void FrameHostComponent::OnPause(bool paused) {
    if (service) service->PauseChanged.Raise(paused);
}

void FrameHostComponent::OnFocus(bool focused) {
    if (service) service->FocusChanged.Raise(focused);
}

void FrameHostComponent::OnQuit() {
    if (service) service->Quitting.Raise();
}

void FrameHostComponent::OnDisable() {
    if (service) service->Disabled.Raise();
}

FrameHostService::FrameHostService() {
    Utility::ThreadUtility::InvokeAwaitingCallbacks();
}

FrameHostService::~FrameHostService() {
    if (FrameHostComponent* component = behaviour.Get()) {
        component->service = nullptr;
        component->Object().Destroy();
    }
}

void FrameHostService::OnInitialize() {
    Pelmora::SceneObject& host = Pelmora::SceneObject::Create(hostObjectName);
    host.MakePersistent();
    auto& component = host.Add<FrameHostComponent>();
    component.service = static_cast<IFrameHostService*>(this);
    behaviour = component;
}

void FrameHostService::OnDeinitialize() {
    if (FrameHostComponent* component = behaviour.Get()) {
        Pelmora::Routines::StopAll(component);
        component->service = nullptr;
        component->Object().Destroy();
    }
    behaviour = nullptr;
    invokeAfterCallbackMap.clear();
}

Pelmora::RoutineHandle FrameHostService::StartRoutine(Pelmora::Routine routine, Pelmora::Action finished) {
    FrameHostComponent* component = behaviour.Get();
    if (!component) return {};
    if (!finished) return Pelmora::Routines::Start(component, std::move(routine));
    return Pelmora::Routines::Start(component, RunThenTell(std::move(routine), std::move(finished)));
}

void FrameHostService::StopRoutine(const Pelmora::RoutineHandle& routine) {
    routine.Stop();
}

void FrameHostService::Schedule(DelayedCallKey key, Pelmora::Action call, float seconds, bool realtime) {
    FrameHostComponent* component = behaviour.Get();
    if (!component || !call) return;
    if (const auto earlier = invokeAfterCallbackMap.find(key); earlier != invokeAfterCallbackMap.end()) {
        earlier->second.Stop();
    }
    // The entry goes before the call, so that the call may schedule itself again.
    auto fire = [this, key, call = std::move(call)] {
        invokeAfterCallbackMap.erase(key);
        call();
    };
    invokeAfterCallbackMap[key] = realtime ? Pelmora::Routines::CallAfterRealtime(component, seconds, std::move(fire))
                                           : Pelmora::Routines::CallAfter(component, seconds, std::move(fire));
}

void FrameHostService::Cancel(const DelayedCallKey& key) {
    const auto entry = invokeAfterCallbackMap.find(key);
    if (entry == invokeAfterCallbackMap.end()) {
        Log::Warning("Could not find delegate. Impossible to cancel invokation.");
        return;
    }
    entry->second.Stop();
    invokeAfterCallbackMap.erase(entry);
}

}  // namespace Ambrel
