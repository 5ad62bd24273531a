#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Ambrel::Native {

// The components that receive native code's messages: one per (component type, object name), each on its own object
// of exactly that name, all below one persistent parent. Native code addresses them by that name. Main thread only.
class NativeProxyUtility {
public:
    static constexpr const char* NativeProxyParentName = "NativeProxyParent";
    using Initializer = std::function<void(Pelmora::Component& proxy, Pelmora::SceneObject& object)>;
    using ComponentMaker = std::function<void(Pelmora::SceneObject&)>;

    // The parent object, made again when it was destroyed.
    static Pelmora::SceneObject& NativeProxyParent();

    // The T registered under `name`, made when missing or destroyed. `initializer` sees the new object before any of
    // its components is enabled; `additionalComponents` add further components to it, in order.
    template <class T>
    static T& GetOrAddNativeProxy(const std::string& name,
                                  std::function<void(T&, Pelmora::SceneObject&)> initializer = {},
                                  std::vector<ComponentMaker> additionalComponents = {}) {
        Pelmora::Component* found = Find(typeid(T), name);
        if (found) return static_cast<T&>(*found);
        return static_cast<T&>(Add(
            typeid(T), name, [](Pelmora::SceneObject& object) -> Pelmora::Component& { return object.Add<T>(); },
            initializer ? Initializer([initializer](Pelmora::Component& proxy, Pelmora::SceneObject& object) {
                initializer(static_cast<T&>(proxy), object);
            })
                        : Initializer(),
            additionalComponents));
    }

    // A component type for `additionalComponents`.
    template <class C>
    static ComponentMaker Component() {
        return [](Pelmora::SceneObject& object) { object.Add<C>(); };
    }

    // Never makes one.
    template <class T>
    static T* GetNativeProxy(const std::string& name) {
        return static_cast<T*>(Find(typeid(T), name));
    }

    // True when a live proxy was found and its object destroyed.
    template <class T>
    static bool RemoveNativeProxy(const std::string& name) {
        return Remove(typeid(T), name);
    }

private:
    static Pelmora::Component* Find(std::type_index type, const std::string& name);
    static Pelmora::Component& Add(std::type_index type, const std::string& name,
                                   Pelmora::Component& (*make)(Pelmora::SceneObject&), const Initializer& initializer,
                                   const std::vector<ComponentMaker>& additionalComponents);
    static bool Remove(std::type_index type, const std::string& name);
};

}  // namespace Ambrel::Native
