/*
 * Attaches components in one pass and reads their fields in another, so that fields can refer to
 * objects and components added later. Add may run several times, for different roots, before
 * BindAll handles the whole list.
 */
#include "scenes/Attachments.h"

#include "engine/core/Format.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {

void Attachments::Add(SceneObject& root, const DataNode& list) {
    for (const std::string& objectName : list.Keys()) {
        const DataNode components = list[objectName];
        SceneObject* object = root.name == objectName ? &root : root.FindBelow(objectName);
        if (!object) components.Fail(Format("there is no object \"{}\" to put components on", objectName));
        for (const std::string& type : components.Keys()) {
            auto component = ComponentTypes::Make(type);
            if (!component) components[type].Fail(Format("\"{}\" is not a known component", type));
            // The object owns the component and the list keeps a bare pointer, so the object must
            // live until BindAll.
            pending.push_back({&object->Attach(std::move(component)), components[type]});
        }
    }
}

void Attachments::BindAll() {
    for (const Pending& each : pending) {
        Fields fields(each.component->Object(), {each.fields});
        each.component->Bind(fields);
        if (const auto enabled = fields.Find("enabled")) each.component->SetEnabled(enabled->As<bool>());
        fields.RejectUnclaimed();
    }
    // Emptied so that a later BindAll doesn't bind the same components twice.
    pending.clear();
}

}  // namespace Pelmora
