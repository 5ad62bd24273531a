/*
 * Turns object descriptions into live scene objects. Build, Load and Copy each obtain a shared
 * description and pass it to Instantiate, where a Builder makes the whole tree, applies the layers
 * of each object in order and then binds the components it collected on the way. Each object keeps
 * its description, which is what later lets Copy build it again.
 */
#include "engine/scene/Layout.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora::Layout {

namespace {

using Description = std::shared_ptr<const ObjectDescription>;

// The order of the steps decides which entry wins: "anchorMin" and "anchorMax" each override one
// corner of "anchor", "stretch" replaces both anchors and the offsets, and "size" and "position"
// are applied on top of that.
void ApplyRect(const DataNode& node, RectTransform& rect) {
    node.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "stretch", "size", "position"});
    if (const auto anchor = node.Find("anchor")) {
        const auto point = anchor->As<Vec2>();
        rect.SetAnchors(point, point);
    }
    if (const auto min = node.Find("anchorMin")) rect.SetAnchors(min->As<Vec2>(), rect.AnchorMax());
    if (const auto max = node.Find("anchorMax")) rect.SetAnchors(rect.AnchorMin(), max->As<Vec2>());
    if (const auto pivot = node.Find("pivot")) rect.SetPivot(pivot->As<Vec2>());
    if (const auto stretch = node.Find("stretch")) {
        // Left, bottom, right, top.
        const auto margins = stretch->As<Vec4>();
        rect.SetAnchors({0, 0}, {1, 1});
        // Right and top margins are negated because they run inwards from the upper right corner:
        // margins of 10, 20, 30, 40 give the offsets (10, 20) and (-30, -40).
        rect.SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
    }
    if (const auto size = node.Find("size")) rect.SetSizeDelta(size->As<Vec2>());
    if (const auto position = node.Find("position")) rect.SetAnchoredPosition(position->As<Vec2>());
}

// One layer of what an object is, over what the earlier layers made of it.
void ApplyObject(const DataNode& layer, SceneObject& object) {
    Transform& transform = object.GetTransform();
    if (const auto active = layer.Find("active")) object.SetActive(active->As<bool>());
    if (const auto tag = layer.Find("tag")) object.tag = tag->As<std::string>();
    if (const auto kind = layer.Find("layer")) object.layer = kind->As<Layer>();
    if (const auto rect = layer.Find("rect")) ApplyRect(*rect, object.GetRect());
    if (const auto position = layer.Find("position")) transform.SetLocalPosition(position->As<Vec3>());
    if (const auto rotation = layer.Find("rotation")) transform.SetLocalEuler(rotation->As<Vec3>());
    if (const auto scale = layer.Find("scale")) transform.SetLocalScale(scale->As<Vec3>());
}

// Makes the objects first and binds the fields after, so that a field may name any object of the layout.
class Builder {
public:
    // For one use only: `root` and `bindings` stay filled afterwards, so a second call would bind
    // the first tree again.
    SceneObject& Build(const Description& description, SceneObject* parent) {
        try {
            SceneObject& object = Make(description, parent);
            for (const Binding& binding : bindings) Bind(binding);
            return object;
        } catch (...) {
            // Nothing of it was told anything yet, and it goes with the frame.
            if (root) root->Destroy();
            throw;
        }
    }

private:
    // Both pointers are borrowed. The object owns the component once it is attached, and the part
    // lives in a description that the object holds.
    struct Binding {
        Component* component;
        const ObjectDescription::Part* part;
    };

    SceneObject& Make(const Description& description, SceneObject* parent) {
        // A child of an object with a rect gets one too, even if its own description does not ask
        // for it. This also holds for the parent that the caller passes in.
        const bool isRect = description->isRect || (parent && parent->FindRect());
        SceneObject& object = isRect ? SceneObject::CreateRect(description->name, parent)
                                     : SceneObject::Create(description->name, parent);
        // Set before any child is made, so it is the outermost object, and destroying it after a
        // failure covers the whole tree.
        if (!root) root = &object;
        object.description = description;
        for (const DataNode& layer : description->layers) ApplyObject(layer, object);
        for (const ObjectDescription::Part& part : description->components) {
            auto component = ComponentTypes::Make(part.type);
            // Fail throws, so an unknown type abandons the whole build through the catch in Build.
            if (!component) part.layers.front().Fail(Format("\"{}\" is not a known component", part.type));
            bindings.push_back({&object.Attach(std::move(component)), &part});
        }
        for (const Description& child : description->children) Make(child, &object);
        return object;
    }

    static void Bind(const Binding& binding) {
        Component& component = *binding.component;
        Fields fields(component.Object(), binding.part->layers);
        component.Bind(fields);
        // Looked up here for every component, so that "enabled" counts as claimed and
        // RejectUnclaimed accepts it although no Bind names it.
        if (const auto enabled = fields.Find("enabled")) component.SetEnabled(enabled->As<bool>());
        fields.RejectUnclaimed();
    }

    SceneObject* root = nullptr;
    std::vector<Binding> bindings;
};

SceneObject& Instantiate(const Description& description, SceneObject* parent) {
    const Construction construction;
    return Builder().Build(description, parent);
}

}  // namespace

SceneObject& Build(const DataNode& description, SceneObject* parent) {
    return Instantiate(ObjectDescription::Describe(description), parent);
}

SceneObject& Load(const std::string& resource, SceneObject* parent) {
    return Instantiate(ObjectDescription::DescribeFile(resource), parent);
}

// Builds from the description rather than from the original's present state: a position changed
// since then is not carried over. Objects inside a layout have descriptions of their own, so they
// can be copied as well.
SceneObject& Copy(const SceneObject& original, SceneObject* parent) {
    if (!original.description) {
        throw std::logic_error(Format("\"{}\" was not built from a layout, so it cannot be copied", original.name));
    }
    // Outlives the one inside Instantiate, so that SetActive below also runs while a Construction
    // exists.
    const Construction construction;
    SceneObject& copy = Instantiate(original.description, parent);
    // Only the top object's own flag is taken from the original; objects below it start as their
    // descriptions say.
    copy.SetActive(original.IsActiveSelf());
    return copy;
}

}  // namespace Pelmora::Layout
