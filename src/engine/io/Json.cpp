/*
 * Holds a JSON value in a variant whose empty alternative stands for null. The accessors look at
 * the kind that is held and give nothing for another, with integers readable as doubles the one
 * conversion. Objects are vectors of pairs, which keeps the order of members and makes each lookup
 * a walk through them. Set and Append change the value in place.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <charconv>

namespace Pelmora {

namespace {

// The double nearest the shortest decimal of `value`, so that the value is written with no more digits than a float
// needs. For the rare float that this double would not round back to, its own exact value is kept.
double ShortestDecimal(float value) {
    // The shortest form of any float fits in this easily. For 0.1f it is "0.1", which is read back
    // as the double 0.1; widening the float directly would give 0.10000000149011612 and be written
    // with all those digits.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return static_cast<float>(result) == value ? result : value;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(float value) : value(ShortestDecimal(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
// Without this constructor a string literal would become a bool, as C++ prefers the built-in
// conversion from pointer to bool over building a string.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value);
}

std::optional<bool> Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return std::nullopt;
}

// Looks only at how the value is held: a double gives nothing here, even a whole one such as 2.0.
std::optional<std::int64_t> Json::AsInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    return std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    // Above 2^53 a double cannot hold every integer, so 9007199254740993 comes out as
    // 9007199254740992.
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return std::nullopt;
}

const std::string* Json::AsText() const {
    return std::get_if<std::string>(&value);
}

const Json::Array* Json::AsArray() const {
    return std::get_if<Array>(&value);
}

const Json::Object* Json::AsObject() const {
    return std::get_if<Object>(&value);
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null that outlives every caller, so the returned reference stays valid and
    // lookups can be chained: a missing "a" in json["a"]["b"] just gives null again.
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

const Json* Json::Find(std::string_view key) const {
    const Object* object = AsObject();
    if (!object) return nullptr;
    const auto found =
        std::find_if(object->begin(), object->end(), [&](const auto& member) { return member.first == key; });
    // Points into the object's vector. Adding a member may move the others, so the pointer must
    // not be kept across a Set with a new key.
    return found == object->end() ? nullptr : &found->second;
}

void Json::Set(std::string_view key, Json member) {
    // A value of another kind is dropped whole.
    if (!AsObject()) value = Object();
    Object& object = std::get<Object>(value);
    const auto found =
        std::find_if(object.begin(), object.end(), [&](const auto& entry) { return entry.first == key; });
    if (found != object.end()) {
        // The member keeps its position; only new keys go to the end.
        found->second = std::move(member);
    } else {
        object.emplace_back(std::string(key), std::move(member));
    }
}

void Json::Append(Json element) {
    if (!AsArray()) value = Array();
    std::get<Array>(value).push_back(std::move(element));
}

bool Json::operator==(const Json& other) const {
    // Kinds are compared first, so the integer 1 and the double 1.0 differ. Objects compare member
    // by member in order, so the same members in another order are not equal.
    return value == other.value;
}

}  // namespace Pelmora
