#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/RectTransform.h"

namespace Pelmora {

struct ObjectDescription;

// A named node of a scene that owns its components and its children.
class SceneObject : public Tracked {
public:
    // Without a parent the object joins the scene being built, or else the active one. It takes its parent's layer.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    // The same with a RectTransform, for the interface.
    static SceneObject& CreateRect(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;

    // The object, its components and its children go at the end of the frame.
    void Destroy();
    void Destroy(Component& component);

    // Destroyed, or below an object that was, in this frame.
    bool IsBeingDestroyed() const;

    // Moves a root object out of its scene, so that no unloading takes it.
    void MakePersistent();

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;
    int InstanceId() const { return instanceId; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform; }
    RectTransform* FindRect() const { return rect; }
    RectTransform& GetRect() const;

    SceneObject* Parent() const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    bool IsWithin(const SceneObject& ancestor) const;

    // Makes it the last child of `newParent`, or a root of the active scene.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);

    // The nearest object of that name below this one, active or not. "A/B" is a B somewhere below an A.
    SceneObject* FindBelow(std::string_view path) const;

    // Visits this object and then everything below it, depth first. `visit` must not move objects.
    void ForEach(const std::function<void(SceneObject&)>& visit);

    // On a live object the component is created and enabled at once; inside a Construction, when that ends.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // T is a component's class or an interface that it implements.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Throws where there is none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    T& GetOrAdd() {
        T* match = Find<T>();
        return match ? *match : Add<T>();
    }

    // On this object or the nearest above it.
    template <class T>
    T* FindInParents() const {
        for (const SceneObject* at = this; at; at = at->Parent()) {
            if (T* match = at->Find<T>()) return match;
        }
        return nullptr;
    }

    // On this object and all below it, active or not, depth first.
    template <class T>
    std::vector<T*> FindAllInChildren() {
        std::vector<T*> matches;
        ForEach([&matches](SceneObject& at) {
            for (const auto& component : at.components) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
        });
        return matches;
    }

    // What a data file said of this object, if it came from one; copies are made from it.
    std::shared_ptr<const ObjectDescription> description;

private:
    friend class LifeCycle;
    friend class SceneSystem;

    SceneObject(std::string name, std::unique_ptr<Transform> ownTransform);
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(SceneObject& newHolder);
    void RefreshActivity();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    // The objects of a scene hang below one hidden holder, which Parent() does not show.
    SceneObject* holder = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;
    int instanceId = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
};

// While one lives, new components are not told anything, so that objects can be put together and wired in any order.
// When the outermost ends they are all created, and then all enabled.
class Construction {
public:
    Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();
};

}  // namespace Pelmora
