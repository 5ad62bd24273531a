/*
 * Keeps a registry of proxy components by type and object name, and creates or destroys the scene
 * objects that carry them. The registry holds references to objects that may be destroyed
 * elsewhere, so lookups pass through Live, which treats a dying object as missing. A stale entry
 * may stay in the map until Add overwrites it or Remove erases it.
 */
#include "framework/core/NativeProxyUtility.h"

#include "engine/scene/Scenes.h"

namespace Ambrel::Native {

namespace {

Pelmora::Ref<Pelmora::SceneObject> nativeProxyParent;
std::map<std::type_index, std::map<std::string, Pelmora::Ref<Pelmora::Component>>> proxies;

// A proxy counts as gone once its object is on its way out.
Pelmora::Component* Live(const Pelmora::Ref<Pelmora::Component>& proxy) {
    Pelmora::Component* component = proxy.Get();
    return component && !component->Object().IsBeingDestroyed() ? component : nullptr;
}

}  // namespace

Pelmora::SceneObject& NativeProxyUtility::NativeProxyParent() {
    Pelmora::SceneObject* parent = nativeProxyParent.Get();
    if (!parent || parent->IsBeingDestroyed()) {
        parent = &Pelmora::SceneObject::Create(NativeProxyParentName);
        parent->MakePersistent();
        nativeProxyParent = parent;
    }
    return *parent;
}

Pelmora::Component* NativeProxyUtility::Find(std::type_index type, const std::string& name) {
    const auto byType = proxies.find(type);
    if (byType == proxies.end()) return nullptr;
    const auto byName = byType->second.find(name);
    return byName == byType->second.end() ? nullptr : Live(byName->second);
}

Pelmora::Component& NativeProxyUtility::Add(std::type_index type, const std::string& name,
                                            Pelmora::Component& (*make)(Pelmora::SceneObject&),
                                            const Initializer& initializer,
                                            const std::vector<ComponentMaker>& additionalComponents) {
    Pelmora::SceneObject& parent = NativeProxyParent();
    // Made inactive, so that the components set themselves up on enabling only after the initializer ran.
    Pelmora::SceneObject& object = Pelmora::SceneObject::Create(name, &parent);
    object.SetActive(false);
    Pelmora::Component& proxy = make(object);
    for (const auto& add : additionalComponents) add(object);
    // Registered before the initializer runs, so a lookup of the same type and name from inside it
    // finds this proxy and does not make a second one. The additional components are already on
    // the object by then, so the initializer can reach them too.
    proxies[type][name] = &proxy;
    if (initializer) initializer(proxy, object);
    object.SetActive(true);
    return proxy;
}

bool NativeProxyUtility::Remove(std::type_index type, const std::string& name) {
    const auto byType = proxies.find(type);
    if (byType == proxies.end()) return false;
    const auto byName = byType->second.find(name);
    if (byName == byType->second.end()) return false;
    // Resolved before the erase, which invalidates `byName`. The entry goes even when its proxy is
    // already dead, and the result is then false. Destroying the object takes the additional
    // components with it.
    Pelmora::Component* proxy = Live(byName->second);
    byType->second.erase(byName);
    if (!proxy) return false;
    proxy->Object().Destroy();
    return true;
}

}  // namespace Ambrel::Native
