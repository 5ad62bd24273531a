#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ambrel::Utility {

// The text of one value in a message: numbers as the invariant culture writes them, booleans as "True" and "False".
inline std::string ToText(std::string_view text) {
    return std::string(text);
}
inline std::string ToText(const char* text) {
    return text ? std::string(text) : std::string();
}
inline std::string ToText(const std::string& text) {
    return text;
}
inline std::string ToText(bool value) {
    return value ? "True" : "False";
}
inline std::string ToText(char value) {
    return std::string(1, value);
}
std::string ToText(double value);
inline std::string ToText(float value) {
    return ToText(static_cast<double>(value));
}
template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)&&(!std::same_as<T, char>)std::string ToText(T value) {
    return std::to_string(value);
}
template <class T>
requires std::is_enum_v<T> std::string ToText(T value) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
}

// Fills the places "{0}", "{1}" ... of `pattern` with the arguments; "{{" and "}}" stand for single braces. A place
// without an argument is left as it stands.
std::string FormatArguments(std::string_view pattern, const std::string* arguments, std::size_t count);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::string texts[sizeof...(Args) + 1] = {ToText(args)..., std::string()};
    return FormatArguments(pattern, texts, sizeof...(Args));
}

}  // namespace Ambrel::Utility
