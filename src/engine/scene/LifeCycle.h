#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"

namespace Pelmora {

class Component;
class SceneObject;

// Tells components what happens to them, in the order in which they were created, and destroys what was destroyed
// once the frame ends. Owned by the scene system; for the main thread only.
class LifeCycle {
public:
    LifeCycle();
    LifeCycle(const LifeCycle&) = delete;
    LifeCycle& operator=(const LifeCycle&) = delete;
    ~LifeCycle();

    // Inside a Construction nothing is created until the outermost one ends.
    void BeginConstruction() { ++constructionDepth; }
    void EndConstruction();

    // Creates those that are now due and enables or disables each to match its object's activity.
    void Settle(const std::vector<Component*>& components);
    void Settle(Component& component) { Settle(std::vector<Component*>{&component}); }

    // Every component of the object and all below it, depth first.
    static std::vector<Component*> ComponentsBelow(SceneObject& object);

    void Doom(SceneObject& object);
    void Doom(Component& component);

    // Destroys whatever was doomed, and whatever that destroys in turn.
    void DestroyDoomed();
    bool HasDoomed() const { return !doomedObjects.empty() || !doomedComponents.empty(); }

    void Run(FramePhase phase);

    // The per-frame callbacks, as bits of Component::unusedHooks: Component's own versions set them.
    enum Hook : std::uint8_t { physicsStepHook = 1, frameHook = 2, afterFrameHook = 4 };

private:
    void Create(Component& component);
    void Update(Component& component);
    void Disable(Component& component);
    void RunFirstFrames();
    void RunHook(std::vector<Component*>& list, Hook hook, void (Component::*callback)());
    template <class Tell>
    void Broadcast(Tell tell);
    void Forget(const std::vector<Component*>& dying);

    int constructionDepth = 0;
    std::vector<Component*> pending;

    // In the order of creation. Entries stay valid until the destruction at the end of the frame.
    std::vector<Component*> created;
    std::vector<Component*> awaitingFirstFrame;
    std::vector<Component*> physicsStep;
    std::vector<Component*> frame;
    std::vector<Component*> afterFrame;

    std::vector<SceneObject*> doomedObjects;
    std::vector<Component*> doomedComponents;

    Subscription pauseSubscription;
    Subscription focusSubscription;
    Subscription quitSubscription;
};

}  // namespace Pelmora
