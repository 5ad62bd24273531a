#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Pelmora {

// A scene on its way in. It is built at the start of a later frame.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;
    bool done = false;
};

// Scenes are loaded beside each other. One that is unknown or whose data is faulty is reported and stays unloaded.
namespace Scenes {

// `build` runs inside a Construction; the root objects that it creates belong to the scene.
void Register(std::string name, Action build);

bool Load(const std::string& name);
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

// Its objects go at the end of the frame, before any later load begins.
void Unload(const std::string& name);

// The active scene takes new root objects. It is the first one loaded until another is chosen.
void SetActive(const std::string& name);
std::string ActiveName();

bool IsLoaded(const std::string& name);
std::vector<std::string> LoadedNames();

// Raised with the scene's name, after its objects were created and before their first frame.
Event<const std::string&>& Loaded();

// Every root object, the persistent ones included.
std::vector<SceneObject*> Roots();

// The first active object with that name or tag.
SceneObject* Find(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);

// The component T of the object with that name; whichever of the two is missing is made.
template <class T>
T& FindOrCreate(const std::string& objectName) {
    SceneObject* object = Find(objectName);
    return (object ? *object : SceneObject::Create(objectName)).template GetOrAdd<T>();
}

int ObjectCount();

}  // namespace Scenes

}  // namespace Pelmora
