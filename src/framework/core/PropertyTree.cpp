/*
 * Holds a tree of text values, with leaves and child trees in two ordered lists, and reads, edits,
 * copies and merges it. Reads go through Resolve, which walks a path down to the tree holding its
 * last part; the add and remove methods take the key literally, in this tree alone. Edits raise
 * ObjectChanged at once, while Update merges the whole patch first and then sends the events, so
 * handlers see the finished tree. Stored pointers must not be null, since walking and copying
 * dereference them.
 */
#include "framework/core/PropertyTree.h"

#include <stdexcept>

#include "framework/core/Exceptions.h"
#include "framework/core/Log.h"

namespace Ambrel {

template <class Value>
const Value* OrderedEntries<Value>::Find(std::string_view key) const {
    // A filled index covers all entries, so a miss there is final. The string is built because
    // this map's lookup takes only its own key type.
    if (!index.empty()) {
        const auto found = index.find(std::string(key));
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    for (const auto& entry : entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

template <class Value>
void OrderedEntries<Value>::Append(std::string key, Value value) {
    // The twelfth entry builds the index for all entries in one go; from the thirteenth on, each
    // append adds its own position. Smaller lists leave the index empty, which is what sends Find
    // to the scan.
    if (!index.empty() || entries.size() + 1 == indexFrom) {
        entries.emplace_back(std::move(key), std::move(value));
        if (entries.size() == indexFrom) {
            Reindex();
        } else {
            index.emplace(entries.back().first, entries.size() - 1);
        }
        return;
    }
    entries.emplace_back(std::move(key), std::move(value));
}

template <class Value>
void OrderedEntries<Value>::Set(std::string_view key, Value value) {
    // A replaced value keeps its place in the order.
    if (Value* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        Append(std::string(key), std::move(value));
    }
}

template <class Value>
bool OrderedEntries<Value>::Remove(std::string_view key) {
    for (auto at = entries.begin(); at != entries.end(); ++at) {
        if (at->first != key) continue;
        entries.erase(at);
        // Erasing shifts the positions of all later entries, so the index is rebuilt; when 12
        // entries become 11, it is left empty and Find scans again.
        if (!index.empty()) Reindex();
        return true;
    }
    return false;
}

template <class Value>
void OrderedEntries<Value>::Reindex() {
    index.clear();
    if (entries.size() < indexFrom) return;
    index.reserve(entries.size());
    for (std::size_t at = 0; at < entries.size(); ++at) index.emplace(entries[at].first, at);
}

// The templates are defined in this file, so a new Value type needs its own line here, or uses of
// it elsewhere fail to link.
template class OrderedEntries<PropertyTree::PropertyPointer>;
template class OrderedEntries<PropertyTree::TreePointer>;

// For "a/b/c" the whole key is tried first, then the tree "a" is entered and "b/c" tried there. A
// last part without a slash is returned even if nothing bears it, so callers look it up again. The
// returned view points into the caller's key and lives no longer than its text.
std::pair<const PropertyTree*, std::string_view> PropertyTree::Resolve(std::string_view key, bool warn) const {
    const PropertyTree* tree = this;
    std::string_view rest = key;
    while (true) {
        if (tree->properties.Find(rest) || tree->propertyTrees.Find(rest)) return {tree, rest};
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return {tree, rest};
        const TreePointer* child = tree->propertyTrees.Find(rest.substr(0, slash));
        if (!child) {
            if (warn) Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", key);
            return {nullptr, rest};
        }
        tree = child->get();
        rest = rest.substr(slash + 1);
    }
}

PropertyTree::PropertyPointer PropertyTree::GetProperty(std::string_view key) const {
    const auto [tree, last] = Resolve(key, false);
    if (!tree) return nullptr;
    const PropertyPointer* found = tree->properties.Find(last);
    return found ? *found : nullptr;
}

PropertyTree::PropertyPointer PropertyTree::GetOrCreateProperty(std::string_view key) {
    PropertyTree* tree = this;
    std::string_view rest = key;
    // Walks as Resolve does, but makes a missing child tree: on an empty tree, "a/b" adds tree "a"
    // here and then property "b" in it.
    while (!tree->properties.Find(rest) && !tree->propertyTrees.Find(rest)) {
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) break;
        const std::string_view head = rest.substr(0, slash);
        TreePointer* child = tree->propertyTrees.Find(head);
        if (!child) {
            // A property already holds the head, so no tree can be made under it; the rest,
            // slashes included, becomes one property key in the tree reached so far.
            if (tree->properties.Find(head)) break;
            tree->AddPropertyTree(head, std::make_shared<PropertyTree>());
            // Looked up again because adding may move the entries.
            child = tree->propertyTrees.Find(head);
        }
        tree = child->get();
        rest = rest.substr(slash + 1);
    }
    if (const PropertyPointer* found = tree->properties.Find(rest)) return *found;
    auto made = std::make_shared<Property>();
    if (!tree->AddProperty(rest, made)) return nullptr;
    return made;
}

PropertyTree::TreePointer PropertyTree::GetPropertyTree(std::string_view key) const {
    const auto [tree, last] = Resolve(key, true);
    if (!tree) return nullptr;
    const TreePointer* found = tree->propertyTrees.Find(last);
    return found ? *found : nullptr;
}

// The fallback is for an absent property only; one with empty text gives the empty text.
std::string PropertyTree::GetValue(std::string_view key, std::string_view fallback) const {
    const auto property = GetProperty(key);
    return property ? property->Value() : std::string(fallback);
}

bool PropertyTree::ContainsKey(std::string_view key) const {
    return ContainsPropertyKey(key) || ContainsPropertyTreeKey(key);
}

bool PropertyTree::ContainsPropertyKey(std::string_view key) const {
    const auto [tree, last] = Resolve(key, false);
    return tree && tree->properties.Find(last);
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const {
    const auto [tree, last] = Resolve(key, false);
    return tree && tree->propertyTrees.Find(last);
}

bool PropertyTree::AddProperty(std::string_view key, std::string value) {
    return AddProperty(key, std::make_shared<Property>(std::move(value), Serialization::Json::JsonObjectType::String));
}

bool PropertyTree::AddProperty(std::string_view key, PropertyPointer property) {
    // Only the other kind blocks the add. A property already under the key is replaced as an
    // object, so handlers subscribed to the old one do not follow.
    if (propertyTrees.Find(key)) {
        Exceptions::Throw(std::invalid_argument(
            "A property with the same key '" + std::string(key) +
            "' already exists in the property tree. Consider using AddOrUpdateProperty method if you want different "
            "behaviour."));
        return false;
    }
    properties.Set(key, std::move(property));
    Changed();
    return true;
}

void PropertyTree::AddOrUpdateProperty(std::string_view key, std::string value) {
    // An existing property keeps its object, its subscribers and its ObjectType; only the text
    // changes.
    if (const PropertyPointer* existing = properties.Find(key)) {
        (*existing)->SetValue(std::move(value));
        Changed();
        return;
    }
    AddProperty(key, std::move(value));
}

bool PropertyTree::RemoveProperty(std::string_view key) {
    if (!properties.Remove(key)) return false;
    Changed();
    return true;
}

bool PropertyTree::AddPropertyTree(std::string_view key, TreePointer tree) {
    if (properties.Find(key)) {
        Exceptions::Throw(std::invalid_argument("A property tree with the same key '" + std::string(key) +
                                                "' already exists in the property tree."));
        return false;
    }
    propertyTrees.Set(key, std::move(tree));
    Changed();
    return true;
}

bool PropertyTree::RemovePropertyTree(std::string_view key) {
    if (!propertyTrees.Remove(key)) return false;
    Changed();
    return true;
}

void PropertyTree::Changed() {
    if (!disableEvents) ObjectChanged.Raise();
}

void PropertyTree::TakeContents(PropertyTree& other) {
    properties = std::move(other.properties);
    propertyTrees = std::move(other.propertyTrees);
    HasSequentialLayout = other.HasSequentialLayout;
    // A moved-from vector or map may still hold something, so both are cleared to keep entries and
    // index in step.
    other.properties.Clear();
    other.propertyTrees.Clear();
}

namespace {

PropertyTree::PropertyPointer CopyProperty(const Property& property) {
    auto copy = std::make_shared<Property>(property.Value(), property.ObjectType);
    copy->EnquoteValue = property.EnquoteValue;
    return copy;
}

}  // namespace

PropertyTree::TreePointer PropertyTree::Copy() const {
    auto copy = std::make_shared<PropertyTree>();
    copy->HasSequentialLayout = HasSequentialLayout;
    copy->properties.Reserve(properties.Size());
    for (const auto& [key, property] : properties) copy->properties.Append(key, CopyProperty(*property));
    for (const auto& [key, child] : propertyTrees) copy->propertyTrees.Append(key, child->Copy());
    return copy;
}

void PropertyTree::Update(const PropertyTree& patch) {
    std::vector<std::pair<PropertyPointer, std::string>> changed;
    Merge(patch, changed);
    // The pairs share ownership, so a property that a handler removes from the tree lives until
    // its events are sent.
    for (const auto& [property, previous] : changed) property->SendUpdateEvent(previous);
    ObjectChanged.Raise();
}

void PropertyTree::Merge(const PropertyTree& patch, std::vector<std::pair<PropertyPointer, std::string>>& changed) {
    disableEvents = true;
    for (const auto& [key, child] : patch.propertyTrees) {
        if (TreePointer* ours = propertyTrees.Find(key)) {
            // A tree that is the same object as the patch's (a patch made from ourselves) has nothing to take.
            if (ours->get() != child.get()) (*ours)->Merge(*child, changed);
        } else {
            // A patch tree displaces a property of the same key, as a key may name only one kind;
            // the copy keeps later changes of the patch out of this tree.
            properties.Remove(key);
            propertyTrees.Set(key, child->Copy());
        }
    }
    for (const auto& [key, property] : patch.properties) {
        if (propertyTrees.Find(key)) {
            if (property->Value() == "null") {
                propertyTrees.Remove(key);
                properties.Set(key, CopyProperty(*property));
            } else {
                Log::Warning("The change from PropertyTree to Property is not supported for values other than 'null'!");
            }
        } else if (PropertyPointer* ours = properties.Find(key)) {
            // Saved before Update overwrites it; an equal text adds no pair and so sends no value
            // event.
            std::string previous = (*ours)->Value();
            if ((*ours)->Update(property->Value())) changed.emplace_back(*ours, std::move(previous));
            (*ours)->ObjectType = property->ObjectType;
            (*ours)->EnquoteValue = property->EnquoteValue;
        } else {
            properties.Set(key, CopyProperty(*property));
        }
    }
    disableEvents = false;
}

}  // namespace Ambrel
