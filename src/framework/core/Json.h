#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/JsonObjects.h"
#include "framework/core/PropertyTree.h"

// The framework's own JSON format. A type is written and read through the one list of its fields:
//
//     struct Offer {
//         std::string name;
//         int price = 0;
//         template <class Fields>
//         void Describe(Fields& fields) {
//             fields("name", name);
//             fields("price", price, {.alias = "cost"});
//         }
//     };
//
// Writing, reading and patching in place all walk that list.
namespace Ambrel::Serialization::Json {

class Json {
public:
    // Compact text, or the same with tabs and line breaks.
    template <class T>
    static std::string SerializeToString(const T& value, bool prettyPrint = false) {
        JsonWriter writer;
        JsonValue<T>::Write(writer, value, {});
        return prettyPrint ? PrettyPrint(writer.Text()) : writer.Take();
    }

    template <class T>
    static std::shared_ptr<PropertyTree> SerializeToPropertyTree(const T& value) {
        return GetPropertyTreeFromJson(SerializeToString(value));
    }

    // The reader. Malformed text throws InvalidJsonFormatException; text without an object or array gives none.
    static std::shared_ptr<PropertyTree> GetPropertyTreeFromJson(std::string_view text);
    static std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint = false);

    // None when the text holds no object or array; malformed text throws InvalidJsonFormatException.
    template <class T>
    static std::optional<T> DeserializeFromString(std::string_view text) {
        const auto tree = GetPropertyTreeFromJson(text);
        if (!tree) {
            Log::Error("Can't deserialize as object");
            return std::nullopt;
        }
        return DeserializeFromPropertyTree<T>(*tree);
    }

    template <class T>
    static T DeserializeFromPropertyTree(const PropertyTree& tree) {
        T value{};
        JsonValue<T>::ReadTree(tree, value, ReadMode::Replace);
        return value;
    }

    // Changes only what the patch names: list elements by index, members by key.
    template <class T>
    static void UpdateFromPropertyTree(const PropertyTree& patch, T& value) {
        JsonValue<T>::ReadTree(patch, value, ReadMode::Patch);
    }

    static std::string Enquote(std::string_view text);
    static std::string Escape(std::string_view text);
    // Lays compact text out with a tab a level; text inside strings stays as it is.
    static std::string PrettyPrint(std::string_view compact);
};

}  // namespace Ambrel::Serialization::Json
