#pragma once

#include <cstring>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "framework/core/CoreService.h"

namespace Ambrel {

// The identity of a delayed call: an object and one of its member functions.
struct DelayedCallKey {
    const void* owner = nullptr;
    std::string method;  // the member function pointer's bytes

    template <class T>
    static DelayedCallKey Of(const T* owner, void (T::*method)()) {
        DelayedCallKey key{owner, std::string(sizeof method, '\0')};
        std::memcpy(key.method.data(), &method, sizeof method);
        return key;
    }
    auto operator<=>(const DelayedCallKey&) const = default;
};

// Per-frame events, delayed calls and routines on the framework's persistent host object.
class IFrameHostService : public virtual ICoreService {
public:
    Pelmora::Event<> FrameUpdated;
    Pelmora::Event<> FrameUpdatesDone;
    Pelmora::Event<bool> PauseChanged;  // paused
    Pelmora::Event<bool> FocusChanged;  // has focus
    Pelmora::Event<> Quitting;
    Pelmora::Event<> Disabled;

    // Calls `method` on the first frame at which `seconds` of scaled time have passed; 0 means the next frame. A
    // second request for the same call replaces the first.
    template <class T>
    void InvokeAfter(std::type_identity_t<T>* owner, void (T::*method)(), float seconds) {
        Schedule(
            DelayedCallKey::Of(owner, method), [owner, method] { (owner->*method)(); }, seconds, false);
    }
    template <class T>
    void InvokeAfterRealtime(std::type_identity_t<T>* owner, void (T::*method)(), float seconds) {
        Schedule(
            DelayedCallKey::Of(owner, method), [owner, method] { (owner->*method)(); }, seconds, true);
    }
    template <class T>
    void CancelInvokeAfter(std::type_identity_t<T>* owner, void (T::*method)()) {
        Cancel(DelayedCallKey::Of(owner, method));
    }

    // The handle is empty while the host is gone.
    virtual Pelmora::RoutineHandle StartRoutine(Pelmora::Routine routine, Pelmora::Action finished = {}) = 0;
    virtual void StopRoutine(const Pelmora::RoutineHandle& routine) = 0;

protected:
    virtual void Schedule(DelayedCallKey key, Pelmora::Action call, float seconds, bool realtime) = 0;
    virtual void Cancel(const DelayedCallKey& key) = 0;
};

// The component on the host object that the engine calls each frame. It drains the main-thread queue after the
// frame's FrameUpdated handlers.
class FrameHostComponent : public Pelmora::Component {
public:
    Pelmora::Ref<IFrameHostService> service;

protected:
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDisable() override;
};

class FrameHostService : public CoreService, public IFrameHostService {
public:
    static constexpr const char* hostObjectName = "FrameHost";

    FrameHostService();
    // A service that goes without being deinitialized takes its host object with it.
    ~FrameHostService() override;

    Pelmora::RoutineHandle StartRoutine(Pelmora::Routine routine, Pelmora::Action finished = {}) override;
    void StopRoutine(const Pelmora::RoutineHandle& routine) override;

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void Schedule(DelayedCallKey key, Pelmora::Action call, float seconds, bool realtime) override;
    void Cancel(const DelayedCallKey& key) override;

private:
    Pelmora::Ref<FrameHostComponent> behaviour;
    std::map<DelayedCallKey, Pelmora::RoutineHandle> invokeAfterCallbackMap;
};

}  // namespace Ambrel
