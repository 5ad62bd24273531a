/*
 * Drives the callbacks of components and their deferred destruction. Settle creates the components
 * that are due and then switches each on or off to match its activity, while Create enters a new
 * one into the lists that Run and Broadcast walk. Doom merely marks and queues; DestroyDoomed
 * later disables, notifies, forgets and frees, in that order. The created, running, started and
 * doomed flags on a component carry its state between these steps, and the lists hold plain
 * pointers that must be dropped before the memory goes.
 */
#include "engine/scene/LifeCycle.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace Pelmora {

namespace {

// A fault in one component's callback is reported and does not keep the others from theirs.
template <class Callable>
void Guarded(Callable&& callable) {
    Runtime::Current().Guard(std::forward<Callable>(callable));
}

// A transform is stored among its object's components, but Settle leaves it out, so it never
// enters the callback lists, and it cannot be doomed by itself.
bool IsTransform(const Component& component) {
    return &component == &component.Object().GetTransform();
}

void RemoveEmpty(std::vector<Component*>& list) {
    std::erase(list, nullptr);
}

}  // namespace

LifeCycle::LifeCycle() {
    Runtime& runtime = Runtime::Current();
    pauseSubscription = runtime.pauseChanged.Subscribe(
        [this](bool paused) { Broadcast([paused](Component& component) { component.OnPause(paused); }); });
    focusSubscription = runtime.focusChanged.Subscribe(
        [this](bool focused) { Broadcast([focused](Component& component) { component.OnFocus(focused); }); });
    quitSubscription =
        runtime.quitting.Subscribe([this] { Broadcast([](Component& component) { component.OnQuit(); }); });
}

// The handlers capture `this`, so they must be gone before the lists that they walk.
LifeCycle::~LifeCycle() {
    pauseSubscription.Cancel();
    focusSubscription.Cancel();
    quitSubscription.Cancel();
}

// With two nested constructions the first call brings the depth from 2 to 1 and returns; the
// second reaches 0 and settles. The list is swapped out first, since callbacks may open a
// Construction of their own and fill `pending` again.
void LifeCycle::EndConstruction() {
    if (--constructionDepth > 0) return;
    Settle(std::exchange(pending, {}));
}

void LifeCycle::Settle(const std::vector<Component*>& components) {
    if (constructionDepth > 0) {
        for (Component* component : components) {
            // One created earlier is switched at once even during a construction. One not yet
            // created may enter `pending` twice, but the second entry then finds it created and
            // changes nothing.
            if (component->created) {
                Update(*component);
            } else {
                pending.push_back(component);
            }
        }
        return;
    }
    // Everything is created before anything is enabled, so that OnEnable may rely on its neighbours' OnCreate. Each
    // step asks afresh, since a callback may have changed what is due.
    for (Component* component : components) {
        const SceneObject& object = component->Object();
        // `enabled` is not asked here: a disabled component on an active object gets OnCreate but
        // no OnEnable. One on an inactive object waits until SetActive or SetParent settles it
        // again.
        const bool due = !component->created && !component->doomed && object.IsActiveInHierarchy() &&
                         !object.IsBeingDestroyed() && !IsTransform(*component);
        if (due) Create(*component);
    }
    for (Component* component : components) Update(*component);
}

// Gives a snapshot, so that callbacks run over the result may attach components or move objects
// without upsetting the walk.
std::vector<Component*> LifeCycle::ComponentsBelow(SceneObject& object) {
    std::vector<Component*> found;
    object.ForEach([&found](SceneObject& at) {
        for (const auto& component : at.Components()) found.push_back(component.get());
    });
    return found;
}

void LifeCycle::Create(Component& component) {
    // Marked and listed before the callback, so that an OnCreate that leads back into Settle does
    // not create it a second time. It joins the three hook lists whatever it overrides; RunHook
    // sorts that out.
    component.created = true;
    created.push_back(&component);
    awaitingFirstFrame.push_back(&component);
    physicsStep.push_back(&component);
    frame.push_back(&component);
    afterFrame.push_back(&component);
    Guarded([&component] { component.OnCreate(); });
}

void LifeCycle::Update(Component& component) {
    const bool due =
        component.created && component.enabled && !component.doomed && component.Object().IsActiveInHierarchy();
    if (due == component.running) return;
    // Set before the callback, so that a nested Settle sees the new state. If OnEnable disables
    // its own component, OnDisable follows at once rather than being lost.
    component.running = due;
    if (due) {
        Guarded([&component] { component.OnEnable(); });
    } else {
        Disable(component);
    }
}

void LifeCycle::Disable(Component& component) {
    // The subscriptions end first, so that any that OnDisable makes by enabling again are kept.
    for (const Subscription& subscription : std::exchange(component.listening, {})) subscription.Cancel();
    Guarded([&component] { component.OnDisable(); });
}

void LifeCycle::Run(FramePhase phase) {
    switch (phase) {
        case FramePhase::FirstFrame: RunFirstFrames(); break;
        case FramePhase::BeforeStep: RunHook(physicsStep, physicsStepHook, &Component::OnPhysicsStep); break;
        case FramePhase::Frame: RunHook(frame, frameHook, &Component::OnFrame); break;
        case FramePhase::AfterFrame: RunHook(afterFrame, afterFrameHook, &Component::OnAfterFrame); break;
        default: break;
    }
}

void LifeCycle::RunFirstFrames() {
    // Those created meanwhile wait for the next frame; indices stay valid as the list grows.
    for (std::size_t index = 0, count = awaitingFirstFrame.size(); index < count; ++index) {
        Component* component = awaitingFirstFrame[index];
        // One that is not running keeps its place and is asked again next time.
        if (!component->running) continue;
        // Emptied rather than erased, as erasing would shift the entries still to come.
        awaitingFirstFrame[index] = nullptr;
        component->started = true;
        Guarded([component] { component->OnFirstFrame(); });
    }
    RemoveEmpty(awaitingFirstFrame);
}

// A callback left to Component's own version sets its bit in `unusedHooks`, so its first call is
// also its last: after a plain OnFrame the bit 2 is found and the entry dropped. The empty entries
// last until the end of the pass, and Forget reads through its entries, so DestroyDoomed must not
// run from inside a callback.
void LifeCycle::RunHook(std::vector<Component*>& list, Hook hook, void (Component::*callback)()) {
    bool dropped = false;
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        Component* component = list[index];
        if (!component->running || !component->started) continue;
        Guarded([component, callback] { (component->*callback)(); });
        if (component->unusedHooks & hook) {
            list[index] = nullptr;
            dropped = true;
        }
    }
    if (dropped) RemoveEmpty(list);
}

// The count is taken first, so components created by a handler are not told of this event.
template <class Tell>
void LifeCycle::Broadcast(Tell tell) {
    for (std::size_t index = 0, count = created.size(); index < count; ++index) {
        Component* component = created[index];
        if (component->running) Guarded([&tell, component] { tell(*component); });
    }
}

void LifeCycle::Doom(SceneObject& object) {
    // A second entry in the queue would detach the same object twice.
    if (object.doomed) return;
    object.doomed = true;
    doomedObjects.push_back(&object);
}

void LifeCycle::Doom(Component& component) {
    if (IsTransform(component)) throw std::invalid_argument("A transform goes only with its object");
    if (component.doomed || component.Object().IsBeingDestroyed()) return;
    component.doomed = true;
    doomedComponents.push_back(&component);
}

void LifeCycle::DestroyDoomed() {
    // Callbacks may destroy more; that is done in another round before the frame ends.
    while (HasDoomed()) {
        // Those below another doomed object go with it.
        auto objects = std::exchange(doomedObjects, {});
        std::erase_if(objects, [](const SceneObject* object) {
            return object->Parent() && object->Parent()->IsBeingDestroyed();
        });
        const auto components = std::exchange(doomedComponents, {});

        // Gathered now rather than when destroyed, so that what was put below since goes too, and what was taken out
        // stays.
        std::vector<Component*> dying;
        for (SceneObject* object : objects) {
            for (Component* component : ComponentsBelow(*object)) {
                component->doomed = true;
                dying.push_back(component);
            }
        }
        std::vector<Component*> alone;
        for (Component* component : components) {
            // A component doomed before its object was is already in `dying`; a second entry would
            // give it a second OnDestroy.
            if (!component->Object().IsBeingDestroyed()) alone.push_back(component);
        }
        dying.insert(dying.end(), alone.begin(), alone.end());

        // The last OnDisable comes before the first OnDestroy, and nothing is freed until both
        // passes are over, so callbacks can still reach others that are dying with them.
        for (Component* component : dying) {
            if (!component->running) continue;
            component->running = false;
            Disable(*component);
        }
        for (Component* component : dying) {
            if (component->created) Guarded([component] { component->OnDestroy(); });
        }

        Forget(dying);
        for (Component* component : dying) {
            // OnDisable or OnDestroy may have subscribed again since Disable ended the earlier
            // subscriptions.
            for (const Subscription& subscription : std::exchange(component->listening, {})) subscription.Cancel();
            Routines::StopAll(component);
            component->EndLifetime();
        }

        for (Component* component : alone) {
            std::erase_if(component->Object().components,
                          [component](const auto& owned) { return owned.get() == component; });
        }
        // Holds the detached trees until the round ends, so that no object's destructor runs while
        // others are still being taken out.
        std::vector<std::unique_ptr<SceneObject>> freed;
        for (SceneObject* object : objects) {
            Routines::StopAll(object);
            freed.push_back(object->Detach());
        }
    }
}

void LifeCycle::Forget(const std::vector<Component*>& dying) {
    if (dying.empty()) return;
    // Reads the flag of each entry, so this must come before the components are freed. It also
    // removes those that a callback doomed in this round, which remain queued for the next.
    const auto isDoomed = [](const Component* component) { return component->doomed; };
    for (auto* list : {&pending, &created, &awaitingFirstFrame, &physicsStep, &frame, &afterFrame}) {
        std::erase_if(*list, isDoomed);
    }
}

}  // namespace Pelmora
