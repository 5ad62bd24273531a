#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/core/JsonFields.h"

// How numbers, texts, enumerations, lists and maps are written to JSON and read back from a property tree.
namespace Ambrel::Serialization::Json {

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
}  // namespace Ambrel::Serialization::Json
