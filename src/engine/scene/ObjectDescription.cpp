/*
 * Turns a parsed layout node into a tree of object descriptions. Expand follows "use" and flattens
 * a node into layers; Describe sorts the members of those layers into components, the rect flag
 * and children, and calls itself for the children. Values are not merged here: layers are kept in
 * order for whoever reads them. Mistakes in the data are reported through Fail on the node at
 * fault.
 */
#include "engine/scene/ObjectDescription.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Format.h"
#include "engine/io/Resources.h"

namespace Pelmora {

namespace {

using Layers = std::vector<DataNode>;

// Deeper than any real interface; deeper still means that a layout contains itself.
constexpr int maximumDepth = 64;

// The keys allowed beside components; any other fails, so that a misspelt member is noticed. Most
// are just let through by Describe and stay readable in the description's layers.
constexpr std::string_view objectMembers[] = {"name", "use",      "active",   "tag",   "layer",
                                              "rect", "position", "rotation", "scale", "children"};

// The cast matters because isupper is undefined for negative values, which a plain char may hold.
bool IsComponentName(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

// The layers of one description: those of the files it uses, in order, and then its own.
void Expand(const DataNode& node, std::vector<std::string>& chain, Layers& layers) {
    if (!node.IsObject()) node.Fail("an object is described by a JSON object");
    if (const auto use = node.Find("use")) {
        const auto files = use->IsArray() ? use->As<std::vector<std::string>>() : std::vector{use->As<std::string>()};
        for (const std::string& file : files) {
            // The chain holds the files being expanded at this moment, not those seen before. Two
            // files that both use a third are fine, since it is popped in between; a file that
            // leads back to itself fails.
            if (std::ranges::find(chain, file) != chain.end()) use->Fail(Format("\"{}\" uses itself", file));
            if (!Resources::FindPath(file)) use->Fail(Format("there is no layout \"{}\"", file));
            chain.push_back(file);
            Expand(DataNode::Load(file), chain, layers);
            chain.pop_back();
        }
    }
    // Added after the recursion, so that the node lies over what it uses. With "use": ["a", "b"],
    // where a uses c, the order is c, a, b, node.
    layers.push_back(node);
}

Layers Expand(const DataNode& node, std::string firstFile = {}) {
    std::vector<std::string> chain;
    // Without this a file that uses itself would be loaded once more before it was noticed.
    if (!firstFile.empty()) chain.push_back(std::move(firstFile));
    Layers layers;
    Expand(node, chain, layers);
    return layers;
}

std::string NameOf(const Layers& layers) {
    std::string name;
    // The name found so far serves as the fallback, so the last layer that gives one wins.
    for (const DataNode& layer : layers) name = layer.Get("name", name);
    return name;
}

std::shared_ptr<ObjectDescription> Describe(Layers layers, int depth) {
    // Children are expanded with a new chain, so a file used again among its own children gets
    // past the check in Expand and is stopped here. The root has depth 0, so 65 levels pass and
    // the next fails.
    if (depth > maximumDepth) layers.back().Fail("objects nest too deep: does a layout contain itself?");
    auto description = std::make_shared<ObjectDescription>();
    description->name = NameOf(layers);

    // A child of an earlier layer and one of a later layer with the same name are one child, described in layers.
    // Children of one layer are never joined, whatever their names.
    struct Child {
        Layers layers;
        std::size_t lastLayer = 0;
    };
    std::vector<Child> children;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const DataNode& layer = layers[index];
        for (const std::string& key : layer.Keys()) {
            const DataNode member = layer[key];
            if (IsComponentName(key)) {
                if (!member.IsObject()) member.Fail("a component is described by a JSON object");
                auto& parts = description->components;
                // Layers that name the same type share one part, which keeps the place where the
                // type first appeared.
                auto part = std::ranges::find(parts, key, &ObjectDescription::Part::type);
                if (part == parts.end()) part = parts.insert(parts.end(), {.type = key});
                part->layers.push_back(member);
            } else if (key == "rect") {
                description->isRect = true;
            } else if (key == "children") {
                for (const DataNode& node : member.Elements()) {
                    Layers childLayers = Expand(node);
                    const std::string childName = NameOf(childLayers);
                    // Say layer 0 has one "Icon" and layer 1 has two. The first of the two joins
                    // the earlier child and raises its `lastLayer` to 1, so the second no longer
                    // matches and becomes a child of its own. Children without a name are not
                    // joined.
                    const auto same = std::ranges::find_if(children, [&](const Child& other) {
                        return !childName.empty() && other.lastLayer < index && NameOf(other.layers) == childName;
                    });
                    if (same == children.end()) {
                        children.push_back({.layers = std::move(childLayers), .lastLayer = index});
                    } else {
                        same->layers.insert(same->layers.end(), childLayers.begin(), childLayers.end());
                        same->lastLayer = index;
                    }
                }
            } else if (std::ranges::find(objectMembers, key) == std::end(objectMembers)) {
                member.Fail(Format("\"{}\" is not something that an object has", key));
            }
        }
    }
    // Left until the layers have been read, as a later one may still add to an earlier child.
    for (Child& child : children) description->children.push_back(Describe(std::move(child.layers), depth + 1));
    description->layers = std::move(layers);
    return description;
}

}  // namespace

std::shared_ptr<const ObjectDescription> ObjectDescription::Describe(const DataNode& description) {
    // Qualified, because the plain name would find this member instead of the function above.
    return Pelmora::Describe(Expand(description), 0);
}

std::shared_ptr<const ObjectDescription> ObjectDescription::DescribeFile(const std::string& resource) {
    // Kept for the life of the program, like the parsed files themselves.
    static std::map<std::string, std::shared_ptr<const ObjectDescription>, std::less<>> described;
    if (const auto found = described.find(resource); found != described.end()) return found->second;

    auto description = Pelmora::Describe(Expand(DataNode::Load(resource), resource), 0);
    if (description->name.empty()) {
        // "ui/parts/button.json" has its last slash at 8 and its dot at 15, which gives the 6
        // characters "button". Without a slash npos + 1 wraps to 0, and without a dot the count
        // runs past the end and takes the rest.
        const auto start = resource.find_last_of('/') + 1;
        description->name = resource.substr(start, resource.find_last_of('.') - start);
    }
    return described.emplace(resource, std::move(description)).first->second;
}

}  // namespace Pelmora
