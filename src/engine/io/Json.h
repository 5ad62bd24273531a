#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Pelmora {

// A plain JSON value. Objects keep the order of their members.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);

    // Is written with the fewest digits that give the same float back.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Comments are allowed, and a member named twice keeps its last value. Gives nothing for text that is not JSON or
    // that nests deeper than 512 levels, and says why and where in `error`, such as "line 3, column 7: ...".
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    // On one line, or with `indent` spaces for each level.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;

    // Each gives nothing when the value is of another kind. An integer is also a number.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    const std::string* AsText() const;
    const Array* AsArray() const;
    const Object* AsObject() const;

    // A member, or null when there is none or this is no object.
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;

    // Each first turns a value of another kind into an empty object or array.
    void Set(std::string_view key, Json member);
    void Append(Json element);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace Pelmora
