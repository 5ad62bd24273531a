/*
 * Offers the scene system as plain functions. Calls are passed on to the SceneSystem of the
 * current runtime, except that the searches by name and tag are done here over its root objects.
 * Registration goes to a static method and needs no runtime.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/SceneSystem.h"

namespace Pelmora::Scenes {

namespace {

// Depth first through active objects only, since nothing below an inactive one is active.
SceneObject* FindActive(SceneObject& at, const std::function<bool(const SceneObject&)>& matches) {
    // An object being destroyed hides everything below it too.
    if (!at.IsActiveInHierarchy() || at.IsBeingDestroyed()) return nullptr;
    // A parent is tested before its children: with roots A and C, and B below A, the order is A,
    // B, C.
    if (matches(at)) return &at;
    for (const auto& child : at.Children()) {
        if (SceneObject* found = FindActive(*child, matches)) return found;
    }
    return nullptr;
}

SceneObject* FindAmongRoots(const std::function<bool(const SceneObject&)>& matches) {
    // Scenes come in load order and the persistent objects last, which decides between objects of
    // equal name.
    for (SceneObject* root : SceneSystem::Current().Roots()) {
        if (SceneObject* found = FindActive(*root, matches)) return found;
    }
    return nullptr;
}

}  // namespace

void Register(std::string name, Action build) {
    SceneSystem::Register(std::move(name), std::move(build));
}

bool Load(const std::string& name) {
    return SceneSystem::Current().Load(name);
}

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name) {
    return SceneSystem::Current().LoadAsync(name);
}

void Unload(const std::string& name) {
    SceneSystem::Current().Unload(name);
}

void SetActive(const std::string& name) {
    SceneSystem::Current().SetActive(name);
}

std::string ActiveName() {
    return SceneSystem::Current().ActiveName();
}

bool IsLoaded(const std::string& name) {
    return SceneSystem::Current().IsLoaded(name);
}

std::vector<std::string> LoadedNames() {
    return SceneSystem::Current().LoadedNames();
}

Event<const std::string&>& Loaded() {
    return SceneSystem::Current().loaded;
}

std::vector<SceneObject*> Roots() {
    return SceneSystem::Current().Roots();
}

SceneObject* Find(std::string_view name) {
    return FindAmongRoots([name](const SceneObject& object) { return object.name == name; });
}

SceneObject* FindWithTag(std::string_view tag) {
    return FindAmongRoots([tag](const SceneObject& object) { return object.tag == tag; });
}

int ObjectCount() {
    return SceneSystem::Current().ObjectCount();
}

}  // namespace Pelmora::Scenes
