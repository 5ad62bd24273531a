/*
 * Keeps the tree of scene objects: who owns whom and who is active. Ownership runs down through
 * `children`, with `holder` as the plain link back up, and Adopt, Detach and MoveTo keep the two
 * in step. `activeInHierarchy` is a stored result that RefreshActivity works out again from the
 * top down; when it changes for an object, the LifeCycle is asked to settle the components below.
 * Destroying just dooms, and the LifeCycle calls Detach later.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneSystem.h"

namespace Pelmora {

namespace {

LifeCycle& Life() {
    return SceneSystem::Current().Life();
}

}  // namespace

// `transform` and `rect` are read before the pointer is moved into `components`, which owns what
// they point to. `rect` stays null for a plain Transform.
SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> ownTransform)
    : name(std::move(name)), transform(ownTransform.get()), rect(dynamic_cast<RectTransform*>(ownTransform.get())) {
    transform->object = this;
    components.push_back(std::move(ownTransform));
}

SceneObject::~SceneObject() {
    EndLifetime();
    // Children go while this object's components still exist, its transform among them.
    children.clear();
    // The transform goes last, as the others may still ask where they are.
    while (!components.empty()) components.pop_back();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), std::make_unique<Transform>())), parent);
}

SceneObject& SceneObject::CreateRect(std::string name, SceneObject* parent) {
    return Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), std::make_unique<RectTransform>())),
                 parent);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneSystem& system = SceneSystem::Current();
    SceneObject& holder = parent ? *parent : system.RootHolder();
    object->instanceId = system.NextInstanceId();
    object->layer = holder.layer;
    object->holder = &holder;
    holder.children.push_back(std::move(object));
    SceneObject& adopted = *holder.children.back();
    // Needs `holder` to be set. Below an inactive parent the object starts inactive, so components
    // attached to it are not created until it becomes active.
    adopted.RefreshActivity();
    return adopted;
}

// Needs a holder. The result owns the object and everything below it, so dropping it destroys
// them. Erasing the emptied slot keeps the siblings in order.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = holder->children;
    const auto at = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*at);
    siblings.erase(at);
    holder = nullptr;
    return self;
}

// Changes the links alone; a caller whose move can affect activity must refresh it afterwards.
void SceneObject::MoveTo(SceneObject& newHolder) {
    std::unique_ptr<SceneObject> self = Detach();
    holder = &newHolder;
    newHolder.children.push_back(std::move(self));
}

void SceneObject::Destroy() {
    Life().Doom(*this);
}

void SceneObject::Destroy(Component& component) {
    if (&component.Object() != this) {
        throw std::invalid_argument(
            Format("\"{}\" cannot destroy a component of \"{}\"", name, component.Object().name));
    }
    Life().Doom(component);
}

// Doom marks just the object it is given, so those below learn of it by climbing.
bool SceneObject::IsBeingDestroyed() const {
    for (const SceneObject* at = this; at; at = at->Parent()) {
        if (at->doomed) return true;
    }
    return false;
}

void SceneObject::MakePersistent() {
    if (Parent()) {
        Console::Warning(Format("\"{}\" is not a root object, so it cannot outlast its scene", name));
        return;
    }
    // It is a root before and after, so its activity cannot change and needs no refresh.
    MoveTo(SceneSystem::Current().PersistentHolder());
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    const bool wasActive = activeInHierarchy;
    RefreshActivity();
    // Below an inactive parent the result is false either way, and then no component hears of the
    // change.
    if (wasActive != activeInHierarchy) Life().Settle(LifeCycle::ComponentsBelow(*this));
}

void SceneObject::RefreshActivity() {
    const SceneObject* parent = Parent();
    activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
    // The children read this object's new value, so it must be set before they are visited.
    for (const auto& child : children) child->RefreshActivity();
}

RectTransform& SceneObject::GetRect() const {
    if (!rect) throw std::logic_error(Format("\"{}\" is not part of an interface", name));
    return *rect;
}

SceneObject* SceneObject::Parent() const {
    // A scene's holder is the one object without a holder of its own.
    return holder && holder->holder ? holder : nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    for (const SceneObject* at = this; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    // IsWithin counts the object itself, so being its own parent is refused too. Such a loop would
    // own itself and hang from no scene.
    if (newParent && newParent->IsWithin(*this)) {
        throw std::invalid_argument(Format("\"{}\" cannot be put below itself", name));
    }
    // Read while the old parent still applies; after the move the same calls would answer for the
    // new one.
    const Vec3 position = keepWorldPose ? transform->Position() : Vec3(0);
    const Quat rotation = keepWorldPose ? transform->Rotation() : Quat();
    const Vec3 scale = keepWorldPose ? transform->WorldScale() : Vec3(1);

    MoveTo(newParent ? *newParent : SceneSystem::Current().RootHolder());
    transform->MarkChanged();
    if (keepWorldPose) {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        const Vec3 parentScale = newParent ? newParent->GetTransform().WorldScale() : Vec3(1);
        Vec3 localScale = transform->LocalScale();
        // Under a flattened parent no local scale gives the old size back; that axis keeps its own.
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        transform->SetLocalScale(localScale);
    }

    // MoveTo has not touched the flag, so it still tells of the time under the old parent.
    const bool wasActive = activeInHierarchy;
    RefreshActivity();
    if (wasActive != activeInHierarchy) Life().Settle(LifeCycle::ComponentsBelow(*this));
}

SceneObject* SceneObject::FindBelow(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Breadth first, so that the nearest wins.
    std::vector<const SceneObject*> generation{this};
    while (!generation.empty()) {
        std::vector<const SceneObject*> next;
        for (const SceneObject* at : generation) {
            for (const auto& child : at->children) {
                if (child->name == first) {
                    if (slash == std::string_view::npos) return child.get();
                    // For "A/B" the rest, "B", is sought below this A. If it is not there the
                    // search goes on, so a farther A that has a B can still be found.
                    if (SceneObject* found = child->FindBelow(path.substr(slash + 1))) return found;
                }
                next.push_back(child.get());
            }
        }
        generation = std::move(next);
    }
    return nullptr;
}

void SceneObject::ForEach(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (const auto& child : children) child->ForEach(visit);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // Set before settling, since Settle asks the component for its object.
    attached.object = this;
    components.push_back(std::move(component));
    Life().Settle(attached);
    return attached;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Format("\"{}\" has no {}", name, ComponentTypes::NameOfType(type)));
}

Construction::Construction() {
    Life().BeginConstruction();
}

// When this is the outermost construction, OnCreate and OnEnable run from inside this destructor.
Construction::~Construction() {
    Life().EndConstruction();
}

}  // namespace Pelmora
