#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace Pelmora {

class Json;

// A mistake in a content file. Its text names the file and the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value in a content file that knows where it stands. Whatever does not fit throws a DataError.
class DataNode {
public:
    // A JSON file among the resources, such as "levels/Level1.json". Each file is parsed once.
    static DataNode Load(const std::string& resource);
    static DataNode Parse(std::string_view text, std::string fileName);

    bool IsText() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;
    const Json& Value() const { return *value; }

    // A member that must be there. Both fail unless this is an object.
    DataNode operator[](std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::vector<DataNode> Elements() const;

    // Catches misspelt members.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Any type for which there is a `void Read(const DataNode&, T&)`.
    template <class T>
    T As() const {
        T result{};
        Read(*this, result);
        return result;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const auto member = Find(key)) Read(*member, fallback);
        return fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    DataNode(std::shared_ptr<const Document> document, const Json& value);

    std::shared_ptr<const Document> document;
    const Json* value;
};

void Read(const DataNode& node, bool& out);
void Read(const DataNode& node, int& out);
void Read(const DataNode& node, float& out);
void Read(const DataNode& node, std::string& out);

// An array of numbers, or one number for all components.
void Read(const DataNode& node, Vec2& out);
void Read(const DataNode& node, Vec3& out);
void Read(const DataNode& node, Vec4& out);

// "#RRGGBB" or "#RRGGBBAA".
void Read(const DataNode& node, Color& out);

// An array of colours, evenly spaced, or of [time, colour] pairs.
void Read(const DataNode& node, ColorGradient& out);

// An array of [time, value] or [time, value, slope]. A key without a slope gets the mean slope of the straight lines to
// its neighbours, so that [[0, 0], [1, 1]] is a straight ramp.
void Read(const DataNode& node, Curve& out);

// An enumeration's value by its name.
template <class E>
requires std::is_enum_v<E>
void Read(const DataNode& node, E& out) {
    const auto name = node.As<std::string>();
    const auto value = EnumFromName<E>(name);
    if (!value) node.Fail("\"" + name + "\" is not one of the choices");
    out = *value;
}

template <class T>
void Read(const DataNode& node, std::optional<T>& out) {
    out = node.As<T>();
}

template <class T>
void Read(const DataNode& node, std::vector<T>& out) {
    out.clear();
    for (const DataNode& element : node.Elements()) out.push_back(element.As<T>());
}

}  // namespace Pelmora
