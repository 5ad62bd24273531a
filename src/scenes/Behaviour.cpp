/*
 * Applies a behaviour file to a built object tree in three steps whose order matters: child
 * objects are built, components are attached to objects by name, and then the components' fields
 * are read. The list of components waiting for their fields lives just for one call, so nothing
 * carries over to the next.
 */
#include "scenes/Behaviour.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layout.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {

namespace {

struct Pending {
    Component* component;
    DataNode fields;
};

// "." for the root itself, or else the nearest object of that name below it.
SceneObject& Named(SceneObject& root, const std::string& name, const DataNode& place) {
    SceneObject* object = name == "." ? &root : root.FindBelow(name);
    if (!object) place.Fail(Format("there is no object \"{}\" here", name));
    return *object;
}

// "enabled" is handled here for any component type, after Bind has read the type's own fields. The
// check for unclaimed fields comes last, when everything known has been asked for.
void Bind(const Pending& each) {
    Fields fields(each.component->Object(), {each.fields});
    each.component->Bind(fields);
    if (const auto enabled = fields.Find("enabled")) each.component->SetEnabled(enabled->As<bool>());
    fields.RejectUnclaimed();
}

}  // namespace

void ApplyBehaviour(SceneObject& root, const DataNode& behaviour) {
    behaviour.AllowOnly({"children", "components"});
    if (const auto children = behaviour.Find("children")) {
        for (const std::string& parentName : children->Keys()) {
            SceneObject& parent = Named(root, parentName, (*children)[parentName]);
            // Built before the components are handled, so that these can name the new objects: a
            // "FireworksL" put under "FinishLine" here can be given components below.
            for (const DataNode& child : (*children)[parentName].Elements()) Layout::Build(child, &parent);
        }
    }
    const auto list = behaviour.Find("components");
    if (!list) return;
    std::vector<Pending> pending;
    for (const std::string& objectName : list->Keys()) {
        const DataNode components = (*list)[objectName];
        SceneObject* object = &Named(root, objectName, components);
        for (const std::string& type : components.Keys()) {
            auto component = ComponentTypes::Make(type);
            if (!component) components[type].Fail(Format("\"{}\" is not a known component", type));
            pending.push_back({&object->Attach(std::move(component)), components[type]});
        }
    }
    // Waits until the loop above has attached everything; binding inside it would miss components
    // that come later in the file.
    for (const Pending& each : pending) Bind(each);
}

}  // namespace Pelmora
