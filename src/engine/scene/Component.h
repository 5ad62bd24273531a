#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Pelmora {

class Fields;
class RectTransform;
class SceneObject;
class Transform;

// A behaviour or a piece of data on a scene object. Its constructor only sets defaults: it learns its object
// afterwards.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;

    // Throws unless the object is part of an interface.
    RectTransform& GetRect() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    // Enabled, on an object that is active along with all its parents.
    bool IsRunning() const { return running; }

    // Activates or deactivates the whole object.
    void SetObjectActive(bool active) const;

    // Names the fields that a data file may set; see Fields.h.
    virtual void Bind(Fields&) {}

protected:
    // Once, when the object is first active. Objects that are built together are all created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // At the end of the frame in which it was destroyed, if it had been created.
    virtual void OnDestroy() {}

    // Once, before its first OnPhysicsStep or OnFrame.
    virtual void OnFirstFrame() {}

    // The engine stops calling these where they are not overridden, so an override never calls Component's own.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // Subscribes until this component is next disabled; meant for OnEnable.
    template <class... Args, class Callable>
    void Listen(Event<Args...>& event, Callable handler) {
        listening.push_back(event.Subscribe(Self<Callable>(), std::move(handler)));
    }

    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }

    // `call` is a member function or a callable without arguments; the delay is in scaled time.
    template <class Callable>
    RoutineHandle CallAfter(float seconds, Callable call) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Routines::CallAfter(this, seconds, [self = Self<Callable>(), call] { (self->*call)(); });
        } else {
            return Routines::CallAfter(this, seconds, std::move(call));
        }
    }

private:
    friend class SceneObject;
    friend class LifeCycle;

    template <class Callable>
    struct ClassOf {
        using Type = Component;
    };
    template <class Member, class Class>
    struct ClassOf<Member Class::*> {
        using Type = Class;
    };

    // This component as the class that a member function belongs to.
    template <class Callable>
    auto* Self() {
        return static_cast<typename ClassOf<Callable>::Type*>(this);
    }

    SceneObject* object = nullptr;
    std::vector<Subscription> listening;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    std::uint8_t unusedHooks = 0;
};

}  // namespace Pelmora
