#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scenes.h"

namespace Pelmora {

// The loaded scenes and the persistent objects, with the life cycle of everything in them.
class SceneSystem : public System {
public:
    SceneSystem();
    ~SceneSystem() override;

    static SceneSystem& Current() { return Runtime::Get<SceneSystem>(); }

    void Run(FramePhase phase) override;
    void Shutdown() override;

    LifeCycle& Life() { return lifeCycle; }
    int NextInstanceId() { return ++lastInstanceId; }

    // Where a new root object goes: into the scene being built, else the active one. While no scene is loaded it stays
    // among the persistent objects.
    SceneObject& RootHolder();
    SceneObject& PersistentHolder() { return *persistent; }

    static void Register(std::string name, Action build);
    bool Load(const std::string& name);
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    void Unload(const std::string& name);
    void SetActive(const std::string& name);
    const std::string& ActiveName() const { return active; }
    bool IsLoaded(std::string_view name) const;
    std::vector<std::string> LoadedNames() const;
    std::vector<SceneObject*> Roots() const;
    int ObjectCount() const;

    Event<const std::string&> loaded;

private:
    struct Scene {
        std::string name;
        std::unique_ptr<SceneObject> holder;
        bool unloading = false;
    };

    static std::unique_ptr<SceneObject> MakeHolder();
    const Scene* FindScene(std::string_view name) const;
    void CompleteLoads();
    void Build(const std::string& name);
    void FinishUnloads();

    // Declared first, so that it outlasts every object.
    LifeCycle lifeCycle;
    std::unique_ptr<SceneObject> persistent;

    // In the order in which they were loaded.
    std::vector<Scene> scenes;
    std::vector<std::shared_ptr<SceneLoad>> waiting;
    SceneObject* building = nullptr;
    std::string active;
    int lastInstanceId = 0;
};

}  // namespace Pelmora
