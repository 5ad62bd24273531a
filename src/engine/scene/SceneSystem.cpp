/*
 * Loads and unloads scenes by name, each scene's root objects hanging under a nameless holder,
 * with one more holder for the persistent objects. Asking for a load only queues it; the Input
 * phase builds what is queued, the Destruction phase takes down what Unload has flagged, and other
 * phases go to the life cycle. A flagged scene stays in the list until its objects are gone, so
 * lookups by name pass over it.
 */
#include "engine/scene/SceneSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Console.h"
#include "engine/core/Format.h"

namespace Pelmora {

namespace {

// Filled once at start-up, before any runtime exists, and the same for every runtime after.
std::map<std::string, Action, std::less<>>& Builders() {
    // Made on first use, so a registration from another file's static initialiser works whatever
    // the order.
    static std::map<std::string, Action, std::less<>> builders;
    return builders;
}

}  // namespace

SceneSystem::SceneSystem() : persistent(MakeHolder()) {}

SceneSystem::~SceneSystem() = default;

std::unique_ptr<SceneObject> SceneSystem::MakeHolder() {
    return std::unique_ptr<SceneObject>(new SceneObject("", std::make_unique<Transform>()));
}

void SceneSystem::Run(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: CompleteLoads(); break;
        case FramePhase::Destruction: FinishUnloads(); break;
        default: lifeCycle.Run(phase); break;
    }
}

void SceneSystem::Shutdown() {
    // Queued loads are dropped unbuilt, and their `done` stays false.
    waiting.clear();
    for (Scene& scene : scenes) {
        for (const auto& root : scene.holder->Children()) root->Destroy();
    }
    for (const auto& root : persistent->Children()) root->Destroy();
    lifeCycle.DestroyDoomed();
}

SceneObject& SceneSystem::RootHolder() {
    if (building) return *building;
    for (const Scene& scene : scenes) {
        if (!scene.unloading && scene.name == active) return *scene.holder;
    }
    return *persistent;
}

void SceneSystem::Register(std::string name, Action build) {
    Builders()[std::move(name)] = std::move(build);
}

bool SceneSystem::Load(const std::string& name) {
    // An unknown name comes back done at once, so true means that the load was queued, not that
    // the scene will be built.
    return !LoadAsync(name)->done;
}

std::shared_ptr<SceneLoad> SceneSystem::LoadAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{.name = name});
    if (Builders().contains(name)) {
        // The queue shares ownership with the caller, who can clear `allowActivation` to hold the
        // load back. Dropping the handle does not cancel it.
        waiting.push_back(load);
    } else {
        Console::Error(Format("Scene \"{}\" is not known", name));
        load->done = true;
    }
    return load;
}

void SceneSystem::CompleteLoads() {
    // In the order asked for: one that may not yet activate holds back those behind it. Loads asked for meanwhile wait
    // for the next frame.
    const std::size_t count = waiting.size();
    if (count == 0 || !waiting.front()->allowActivation) return;
    // What was unloaded since the last frame ended goes first.
    if (std::ranges::any_of(scenes, &Scene::unloading)) FinishUnloads();
    std::size_t index = 0;
    // With A, B and C waiting and B held back, A is built, the index stops at 1, and B and C stay
    // queued. Indexing matters because a builder may ask for another load, which can reallocate
    // the queue.
    for (; index < count && waiting[index]->allowActivation; ++index) {
        Build(waiting[index]->name);
        // Set after a refused or failed build too; IsLoaded tells whether the scene is there.
        waiting[index]->done = true;
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(index));
}

void SceneSystem::Build(const std::string& name) {
    if (IsLoaded(name)) {
        Console::Error(Format("Scene \"{}\" is loaded already", name));
        return;
    }
    scenes.push_back(Scene{.name = name, .holder = MakeHolder()});
    SceneObject* holder = scenes.back().holder.get();
    bool built = true;
    {
        Construction construction;
        building = holder;
        try {
            // The name is present: LoadAsync queues registered names only, and nothing removes a
            // builder.
            Builders().find(name)->second();
        } catch (const std::exception& fault) {
            Console::Error(Format("Scene \"{}\" could not be loaded: {}", name, fault.what()));
            for (const auto& root : holder->Children()) root->Destroy();
            built = false;
        }
        building = nullptr;
    }
    // The failed scene is found by its holder, since an older one of the same name may still be
    // unloading.
    if (!built) {
        // Its objects were never told anything; they go with the frame.
        for (Scene& scene : scenes) scene.unloading |= scene.holder.get() == holder;
        return;
    }
    if (active.empty()) active = name;
    Runtime::Current().Guard([this, &name] { loaded.Raise(name); });
}

void SceneSystem::Unload(const std::string& name) {
    const auto scene =
        std::ranges::find_if(scenes, [&name](const Scene& at) { return !at.unloading && at.name == name; });
    if (scene == scenes.end()) {
        Console::Warning(Format("Scene \"{}\" cannot be unloaded: it is not loaded", name));
        return;
    }
    // Flagged before the search below, so that the scene cannot succeed itself. With A, B and C
    // loaded and A active, B becomes active. With none left the name is empty, and new roots go to
    // the persistent holder.
    scene->unloading = true;
    if (active == name) {
        const auto next = std::ranges::find_if(scenes, [](const Scene& at) { return !at.unloading; });
        active = next == scenes.end() ? std::string() : next->name;
    }
}

void SceneSystem::FinishUnloads() {
    for (const Scene& scene : scenes) {
        if (!scene.unloading) continue;
        for (const auto& root : scene.holder->Children()) root->Destroy();
    }
    // Must come before the erase, which frees the holders that these objects hang from.
    lifeCycle.DestroyDoomed();
    std::erase_if(scenes, [](const Scene& scene) { return scene.unloading; });
}

void SceneSystem::SetActive(const std::string& name) {
    if (!IsLoaded(name)) {
        Console::Error(Format("Scene \"{}\" cannot be made active: it is not loaded", name));
        return;
    }
    active = name;
}

// At most one scene matches, because Build refuses a name that is already loaded.
const SceneSystem::Scene* SceneSystem::FindScene(std::string_view name) const {
    for (const Scene& scene : scenes) {
        if (!scene.unloading && scene.name == name) return &scene;
    }
    return nullptr;
}

bool SceneSystem::IsLoaded(std::string_view name) const {
    return FindScene(name) != nullptr;
}

std::vector<std::string> SceneSystem::LoadedNames() const {
    std::vector<std::string> names;
    for (const Scene& scene : scenes) {
        if (!scene.unloading) names.push_back(scene.name);
    }
    return names;
}

// Unlike LoadedNames, this includes scenes that are flagged but not yet taken down. The persistent
// objects come last.
std::vector<SceneObject*> SceneSystem::Roots() const {
    std::vector<SceneObject*> roots;
    const auto take = [&roots](const SceneObject& holder) {
        for (const auto& root : holder.Children()) roots.push_back(root.get());
    };
    for (const Scene& scene : scenes) take(*scene.holder);
    take(*persistent);
    return roots;
}

int SceneSystem::ObjectCount() const {
    int count = 0;
    for (SceneObject* root : Roots()) root->ForEach([&count](SceneObject&) { ++count; });
    return count;
}

}  // namespace Pelmora
