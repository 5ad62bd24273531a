#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "framework/core/JsonValues.h"
#include "framework/core/ReflectionUtility.h"

// How free-form trees, objects that list their fields and shared objects are written to JSON and read back.
namespace Ambrel::Serialization::Json {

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
