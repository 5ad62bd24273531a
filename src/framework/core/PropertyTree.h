#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/SmartProperty.h"

namespace Ambrel::Serialization::Json {

enum class JsonObjectType { String = 0, Object = 1, Number = 2, Boolean = 3, Array = 4, Null = 5 };

// A leaf of a tree read from JSON: its text, and what kind of value the text was.
class JsonProperty : public SmartProperty<std::string> {
public:
    JsonProperty() = default;
    JsonProperty(std::string value, JsonObjectType type) : SmartProperty(std::move(value)), ObjectType(type) {}

    JsonObjectType ObjectType = JsonObjectType::String;
    // Written in quotes whatever its kind.
    bool EnquoteValue = false;
};

}  // namespace Ambrel::Serialization::Json

namespace Ambrel {

using Property = Serialization::Json::JsonProperty;

// Entries in the order they were added, found by key. Large maps keep an index.
template <class Value>
class OrderedEntries {
public:
    using Entry = std::pair<std::string, Value>;

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    // Appends without looking for the key; for readers that know it is new.
    void Append(std::string key, Value value);
    void Set(std::string_view key, Value value);
    bool Remove(std::string_view key);
    void Clear() {
        entries.clear();
        index.clear();
    }
    void Reserve(std::size_t count) { entries.reserve(count); }

    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    static constexpr std::size_t indexFrom = 12;  // entries; below this a scan is faster than a hash

    void Reindex();

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index;
};

// A tree of text values, as read from a JSON document: leaf properties and child trees by key. A key names one or the
// other, never both. A key that is not present itself and holds "/" is a path: its part before the first "/" names a
// child tree and the rest is looked up there. For the main thread.
class PropertyTree {
public:
    using PropertyPointer = std::shared_ptr<Property>;
    using TreePointer = std::shared_ptr<PropertyTree>;

    PropertyTree() = default;
    PropertyTree(const PropertyTree&) = delete;
    PropertyTree& operator=(const PropertyTree&) = delete;
    virtual ~PropertyTree() = default;

    // None when absent; nothing is created.
    PropertyPointer GetProperty(std::string_view key) const;
    // Creates what is missing on the way: child trees, then an empty property.
    PropertyPointer GetOrCreateProperty(std::string_view key);
    // None when absent; a missing tree on the way is warned about.
    TreePointer GetPropertyTree(std::string_view key) const;
    // The text at a key or path, or `fallback`.
    std::string GetValue(std::string_view key, std::string_view fallback = {}) const;

    bool ContainsKey(std::string_view key) const;
    bool ContainsPropertyKey(std::string_view key) const;
    bool ContainsPropertyTreeKey(std::string_view key) const;

    // Each raises ObjectChanged after a change, unless a merge is running. Adding under a key that names the other
    // kind of entry is refused through Exceptions.
    bool AddProperty(std::string_view key, std::string value);
    bool AddProperty(std::string_view key, PropertyPointer property);
    void AddOrUpdateProperty(std::string_view key, std::string value);
    bool RemoveProperty(std::string_view key);
    bool AddPropertyTree(std::string_view key, TreePointer tree);
    bool RemovePropertyTree(std::string_view key);

    // Merges a patch: its trees merge into ours, its values replace ours, a "null" value replaces a tree. Change events
    // follow the whole merge.
    virtual void Update(const PropertyTree& patch);

    const OrderedEntries<PropertyPointer>& Properties() const { return properties; }
    const OrderedEntries<TreePointer>& PropertyTrees() const { return propertyTrees; }

    // Made from a JSON array: the keys are "0", "1" and so on.
    bool HasSequentialLayout = false;

    Pelmora::Event<> ObjectChanged;

    // Appends without checks or events, for readers building a fresh tree.
    void AppendProperty(std::string key, PropertyPointer property) {
        properties.Append(std::move(key), std::move(property));
    }
    void AppendTree(std::string key, TreePointer tree) { propertyTrees.Append(std::move(key), std::move(tree)); }

    // A deep copy, without subscribers.
    TreePointer Copy() const;

    // Takes over the entries and the layout of `other`, which is left empty.
    void TakeContents(PropertyTree& other);

private:
    void Changed();
    void Merge(const PropertyTree& patch, std::vector<std::pair<PropertyPointer, std::string>>& changed);
    // The tree that holds the last part of `key`, and that part; none when a tree on the way is missing.
    std::pair<const PropertyTree*, std::string_view> Resolve(std::string_view key, bool warn) const;

    OrderedEntries<PropertyPointer> properties;
    OrderedEntries<TreePointer> propertyTrees;
    bool disableEvents = false;
};

}  // namespace Ambrel
