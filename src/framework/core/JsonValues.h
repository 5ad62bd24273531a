#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/core/JsonWriter.h"
#include "framework/core/Log.h"
#include "framework/core/PropertyTree.h"
#include "framework/core/ReflectionUtility.h"

// How each kind of value is written to JSON and read back from a property tree. Json.h is the entry point.
namespace Ambrel::Serialization::Json {

enum class ReadMode {
    Replace,  // the value is read afresh
    Patch,    // only what the tree names changes; lists grow by index
};

inline constexpr std::string_view instanceTypeKey = "core_InstanceType";

// A type that writes and reads itself through a tree.
class ICustomJsonSerialization {
public:
    virtual ~ICustomJsonSerialization() = default;
    virtual std::shared_ptr<PropertyTree> Serialize() const = 0;
    virtual void Deserialize(const PropertyTree& tree) = 0;
};

template <class T>
struct JsonValue;

template <class T>
concept DescribedType = requires(T& value, int& fields) {
    value.Describe(fields);
};

namespace Detail {

std::string TreeToJson(const PropertyTree& tree);
std::shared_ptr<PropertyTree> CopyTree(const PropertyTree& tree);
void ReportUnparsed(std::string_view field, std::string_view value);
bool ParseBoolean(std::string_view text, bool& value);
bool ParseDouble(std::string_view text, double& value);
void AppendNumber(std::string& out, double value);
void AppendNumber(std::string& out, float value);
// The index that a key of a sequential tree stands for.
bool ParseIndex(std::string_view key, std::size_t& index);

// Writes the listed fields of an object as its members.
class FieldWriter {
public:
    explicit FieldWriter(JsonWriter& writer) : writer(writer) {}

    template <class V>
    void operator()(std::string_view name, const V& value, FieldOptions options = {}) {
        writer.Key(options.alias.empty() ? name : options.alias);
        JsonValue<V>::Write(writer, value, options);
    }

private:
    JsonWriter& writer;
};

// Reads the listed fields of an object from the members of a tree, by name and then by alias.
class FieldReader {
public:
    FieldReader(const PropertyTree& tree, ReadMode mode) : tree(tree), mode(mode) {}

    template <class V>
    void operator()(std::string_view name, V& value, FieldOptions options = {}) {
        if (Read(name, value)) return;
        if (!options.alias.empty()) Read(options.alias, value);
    }

private:
    template <class V>
    bool Read(std::string_view key, V& value) {
        if (const auto* property = tree.Properties().Find(key)) {
            JsonValue<V>::ReadProperty(**property, value, key);
            return true;
        }
        if (const auto* child = tree.PropertyTrees().Find(key)) {
            JsonValue<V>::ReadTree(**child, value, mode);
            return true;
        }
        return false;
    }

    const PropertyTree& tree;
    ReadMode mode;
};

template <class T>
void DescribeConst(const T& value, FieldWriter& writer) {
    const_cast<T&>(value).Describe(writer);
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
        return std::string(key);
    } else if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
    } else {
        return std::to_string(key);
    }
}

}  // namespace Detail

// A value that fits none of the kinds below cannot be listed; the compiler says so.

template <>
struct JsonValue<bool> {
    static void Write(JsonWriter& writer, bool value, const FieldOptions& options) {
        writer.Raw(options.asText ? (value ? "\"true\"" : "\"false\"") : (value ? "true" : "false"));
    }
    static bool ReadProperty(const Property& property, bool& value, std::string_view field) {
        if (Detail::ParseBoolean(property.Value(), value)) return true;
        Detail::ReportUnparsed(field, property.Value());
        return false;
    }
    static bool ReadTree(const PropertyTree&, bool&, ReadMode) { return false; }
};

template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)&&(!std::same_as<T, char>)struct JsonValue<T> {
    static void Write(JsonWriter& writer, T value, const FieldOptions& options) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        if (options.asText) writer.Raw("\"");
        writer.Raw(std::string_view(digits, end - digits));
        if (options.asText) writer.Raw("\"");
    }
    static bool ReadProperty(const Property& property, T& value, std::string_view field) {
        const std::string& text = property.Value();
        T parsed{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            Detail::ReportUnparsed(field, text);
            return false;
        }
        value = parsed;
        return true;
    }
    static bool ReadTree(const PropertyTree&, T&, ReadMode) { return false; }
};

template <std::floating_point T>
struct JsonValue<T> {
    static void Write(JsonWriter& writer, T value, const FieldOptions& options) {
        std::string text;
        Detail::AppendNumber(text, value);
        writer.Raw(options.asText ? "\"" + text + "\"" : text);
    }
    static bool ReadProperty(const Property& property, T& value, std::string_view field) {
        double parsed = 0;
        if (!Detail::ParseDouble(property.Value(), parsed)) {
            Detail::ReportUnparsed(field, property.Value());
            return false;
        }
        value = static_cast<T>(parsed);
        return true;
    }
    static bool ReadTree(const PropertyTree&, T&, ReadMode) { return false; }
};

template <>
struct JsonValue<char> {
    static void Write(JsonWriter& writer, char value, const FieldOptions&) {
        writer.String(std::string_view(&value, 1));
    }
    static bool ReadProperty(const Property& property, char& value, std::string_view field) {
        if (property.Value().size() != 1) {
            Detail::ReportUnparsed(field, property.Value());
            return false;
        }
        value = property.Value().front();
        return true;
    }
    static bool ReadTree(const PropertyTree&, char&, ReadMode) { return false; }
};

template <>
struct JsonValue<std::string> {
    static void Write(JsonWriter& writer, const std::string& value, const FieldOptions&) { writer.String(value); }
    // A null value reads as an empty text.
    static bool ReadProperty(const Property& property, std::string& value, std::string_view) {
        value = property.ObjectType == JsonObjectType::Null ? std::string() : property.Value();
        return true;
    }
    static bool ReadTree(const PropertyTree&, std::string&, ReadMode) { return false; }
};

template <class E>
requires std::is_enum_v<E>
struct JsonValue<E> {
    using Number = std::underlying_type_t<E>;

    static void Write(JsonWriter& writer, E value, const FieldOptions& options) {
        if (options.asText) {
            writer.String(Pelmora::NameOf(value));
        } else {
            JsonValue<Number>::Write(writer, static_cast<Number>(value), {});
        }
    }
    // A whole number, or the exact name of a value.
    static bool ReadProperty(const Property& property, E& value, std::string_view field) {
        if (const auto named = Pelmora::EnumFromName<E>(property.Value())) {
            value = *named;
            return true;
        }
        Number number{};
        const std::string& text = property.Value();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            Detail::ReportUnparsed(field, text);
            return false;
        }
        value = static_cast<E>(number);
        return true;
    }
    static bool ReadTree(const PropertyTree&, E&, ReadMode) { return false; }
};

// Lists and fixed arrays: a JSON array, patched by index.
template <class Sequence, class Element>
struct JsonSequence {
    static void Write(JsonWriter& writer, const Sequence& values, const FieldOptions&) {
        writer.BeginArray();
        for (const auto& element : values) {
            writer.Element();
            JsonValue<Element>::Write(writer, element, {});
        }
        writer.EndArray();
    }
    static bool ReadProperty(const Property& property, Sequence& values, std::string_view field) {
        if (property.ObjectType == JsonObjectType::Null) return true;
        Detail::ReportUnparsed(field, property.Value());
        (void)values;
        return false;
    }
};

template <class Element>
struct JsonValue<std::vector<Element>> : JsonSequence<std::vector<Element>, Element> {
    static bool ReadTree(const PropertyTree& tree, std::vector<Element>& values, ReadMode mode) {
        if (mode == ReadMode::Replace) values.clear();
        std::size_t index = 0;
        for (const auto& [key, property] : tree.Properties()) {
            if (!Detail::ParseIndex(key, index)) continue;
            if (index >= values.size()) values.resize(index + 1);
            JsonValue<Element>::ReadProperty(*property, values[index], key);
        }
        for (const auto& [key, child] : tree.PropertyTrees()) {
            if (!Detail::ParseIndex(key, index)) continue;
            const bool fresh = index >= values.size();
            if (fresh) values.resize(index + 1);
            JsonValue<Element>::ReadTree(*child, values[index], fresh ? ReadMode::Replace : mode);
        }
        return true;
    }
};

template <class Element, std::size_t size>
struct JsonValue<std::array<Element, size>> : JsonSequence<std::array<Element, size>, Element> {
    static bool ReadTree(const PropertyTree& tree, std::array<Element, size>& values, ReadMode mode) {
        std::size_t index = 0;
        for (const auto& [key, property] : tree.Properties()) {
            if (Detail::ParseIndex(key, index) && index >= size) return TooShort();
        }
        for (const auto& [key, child] : tree.PropertyTrees()) {
            if (Detail::ParseIndex(key, index) && index >= size) return TooShort();
        }
        for (const auto& [key, property] : tree.Properties()) {
            if (Detail::ParseIndex(key, index)) JsonValue<Element>::ReadProperty(*property, values[index], key);
        }
        for (const auto& [key, child] : tree.PropertyTrees()) {
            if (Detail::ParseIndex(key, index)) JsonValue<Element>::ReadTree(*child, values[index], mode);
        }
        return true;
    }

private:
    static bool TooShort() {
        Log::Error("Dynamic expansion of arrays is not supported through reflection. Array will not be updated!");
        return false;
    }
};

// Maps with keys of text, enumerations or numbers: an object of their entries.
template <class Key, class Value>
struct JsonValue<std::map<Key, Value>> {
    static void Write(JsonWriter& writer, const std::map<Key, Value>& entries, const FieldOptions&) {
        writer.BeginObject();
        for (const auto& [key, value] : entries) {
            writer.Key(Detail::KeyText(key));
            JsonValue<Value>::Write(writer, value, {});
        }
        writer.EndObject();
    }
    static bool ReadProperty(const Property& property, std::map<Key, Value>&, std::string_view field) {
        if (property.ObjectType == JsonObjectType::Null) return true;
        Detail::ReportUnparsed(field, property.Value());
        return false;
    }
    static bool ReadTree(const PropertyTree& tree, std::map<Key, Value>& entries, ReadMode mode) {
        if (mode == ReadMode::Replace) entries.clear();
        for (const auto& [text, property] : tree.Properties()) {
            Key key{};
            if (ParseKey(text, key)) JsonValue<Value>::ReadProperty(*property, entries[key], text);
        }
        for (const auto& [text, child] : tree.PropertyTrees()) {
            Key key{};
            if (!ParseKey(text, key)) continue;
            const bool fresh = !entries.contains(key);
            JsonValue<Value>::ReadTree(*child, entries[key], fresh ? ReadMode::Replace : mode);
        }
        return true;
    }

private:
    static bool ParseKey(const std::string& text, Key& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            key = text;
            return true;
        } else {
            return JsonValue<Key>::ReadProperty(Property(text, JsonObjectType::String), key, text);
        }
    }
};

// A free-form tree, written as it stands.
template <>
struct JsonValue<std::shared_ptr<PropertyTree>> {
    static void Write(JsonWriter& writer, const std::shared_ptr<PropertyTree>& tree, const FieldOptions&) {
        writer.Raw(tree ? Detail::TreeToJson(*tree) : "null");
    }
    static bool ReadProperty(const Property&, std::shared_ptr<PropertyTree>& tree, std::string_view) {
        tree.reset();
        return true;
    }
    static bool ReadTree(const PropertyTree& source, std::shared_ptr<PropertyTree>& tree, ReadMode mode) {
        if (mode == ReadMode::Patch && tree) {
            tree->Update(source);
        } else {
            tree = Detail::CopyTree(source);
        }
        return true;
    }
};

// Objects that list their fields, and those that write themselves.
template <class T>
requires DescribedType<T> || std::derived_from<T, ICustomJsonSerialization>
struct JsonValue<T> {
    static void Write(JsonWriter& writer, const T& value, const FieldOptions&) {
        if constexpr (std::derived_from<T, ICustomJsonSerialization>) {
            const auto tree = value.Serialize();
            writer.Raw(tree ? Detail::TreeToJson(*tree) : "null");
        } else {
            writer.BeginObject();
            Detail::FieldWriter fields(writer);
            Detail::DescribeConst(value, fields);
            writer.EndObject();
        }
    }
    static bool ReadProperty(const Property& property, T&, std::string_view field) {
        if (property.ObjectType == JsonObjectType::Null) return true;
        Detail::ReportUnparsed(field, property.Value());
        return false;
    }
    static bool ReadTree(const PropertyTree& tree, T& value, ReadMode mode) {
        if constexpr (std::derived_from<T, ICustomJsonSerialization>) {
            value.Deserialize(tree);
        } else {
            Detail::FieldReader fields(tree, mode);
            value.Describe(fields);
        }
        return true;
    }
};

// Shared objects. Where the pointer's type is not the object's own, or is abstract, the object's registered type
// name is written first under "core_InstanceType", and reading makes that type.
template <class T>
struct JsonValue<std::shared_ptr<T>> {
    static void Write(JsonWriter& writer, const std::shared_ptr<T>& value, const FieldOptions& options) {
        if (!value) return writer.Raw("null");
        if constexpr (std::is_polymorphic_v<T>) {
            const auto* entry = Utility::ReflectionUtility::Find(typeid(*value));
            const bool encode = options.encodeInstanceType || std::is_abstract_v<T> || typeid(*value) != typeid(T);
            if (entry && entry->writeFields && encode) {
                writer.BeginObject();
                writer.Key(instanceTypeKey);
                writer.String(entry->name);
                entry->writeFields(dynamic_cast<const void*>(value.get()), writer);
                writer.EndObject();
                return;
            }
            if constexpr (std::is_abstract_v<T>) {
                Log::ErrorFormat("Unable to parse object {0} of type {1} with key {2}", "", typeid(*value).name(), "");
                return writer.Raw("null");
            }
        }
        if constexpr (!std::is_abstract_v<T>) JsonValue<T>::Write(writer, *value, options);
    }
    static bool ReadProperty(const Property& property, std::shared_ptr<T>& value, std::string_view field) {
        if (property.ObjectType == JsonObjectType::Null) {
            value.reset();
            return true;
        }
        Detail::ReportUnparsed(field, property.Value());
        return false;
    }
    static bool ReadTree(const PropertyTree& tree, std::shared_ptr<T>& value, ReadMode mode) {
        if constexpr (std::is_polymorphic_v<T>) {
            const std::string typeName = tree.GetValue(instanceTypeKey);
            if (!typeName.empty()) {
                const auto* entry =
                    Utility::ReflectionUtility::Find(Utility::ReflectionUtility::GetTypeIncludingFormerNames(typeName));
                const bool sameType = value && entry && typeid(*value) == entry->type;
                if (!sameType || mode == ReadMode::Replace)
                    value = Utility::ReflectionUtility::CreateInstance<T>(typeName);
                if (!value || !entry || !entry->readFields) return false;
                entry->readFields(dynamic_cast<void*>(value.get()), tree, mode == ReadMode::Patch && sameType);
                return true;
            }
        }
        if constexpr (std::is_abstract_v<T>) {
            return false;
        } else {
            const bool fresh = !value || mode == ReadMode::Replace;
            if (fresh) value = std::make_shared<T>();
            return JsonValue<T>::ReadTree(tree, *value, fresh ? ReadMode::Replace : mode);
        }
    }
};

}  // namespace Ambrel::Serialization::Json

namespace Ambrel::Utility {

template <class T, class... Bases>
void ReflectionUtility::Register(std::string fullName) {
    TypeEntry entry{.name = std::move(fullName), .type = typeid(T)};
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        entry.makers[typeid(T)] = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        (entry.makers.emplace(
             typeid(Bases),
             [] { return std::static_pointer_cast<void>(std::shared_ptr<Bases>(std::make_shared<T>())); }),
         ...);
    }
    if constexpr (Serialization::Json::DescribedType<T>) {
        entry.writeFields = [](const void* object, Serialization::Json::JsonWriter& writer) {
            Serialization::Json::Detail::FieldWriter fields(writer);
            Serialization::Json::Detail::DescribeConst(*static_cast<const T*>(object), fields);
        };
        entry.readFields = [](void* object, const PropertyTree& tree, bool patch) {
            using Serialization::Json::ReadMode;
            Serialization::Json::Detail::FieldReader fields(tree, patch ? ReadMode::Patch : ReadMode::Replace);
            static_cast<T*>(object)->Describe(fields);
        };
    }
    Add(std::move(entry));
}

}  // namespace Ambrel::Utility
