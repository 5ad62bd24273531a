#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/JsonWriter.h"
#include "framework/core/Log.h"
#include "framework/core/PropertyTree.h"

// How a type's one list of fields is walked for writing and for reading. Json.h is the entry point.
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
}  // namespace Ambrel::Serialization::Json
