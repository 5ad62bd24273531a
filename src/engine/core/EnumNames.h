#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of a scoped enumeration's values from 0 to 39, read from the compiler's own function signatures.
namespace Pelmora {
namespace EnumDetail {

inline constexpr std::size_t valueLimit = 40;

template <auto Value>
constexpr auto Name() {
    // The signature ends "Value = Scope::Name]", or "Value = (Scope)7]" for a number without a name.
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    signature.remove_prefix(signature.find_last_of(":) ") + 1);
    return signature.front() >= 'A' ? signature : std::string_view();
}

template <class E, std::size_t... Values>
constexpr std::array<std::string_view, valueLimit> Names(std::index_sequence<Values...>) {
    return {Name<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto names = Names<E>(std::make_index_sequence<valueLimit>());

}  // namespace EnumDetail

// Empty for a value without a name.
template <class E>
requires std::is_enum_v<E>
constexpr std::string_view NameOf(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumDetail::valueLimit ? EnumDetail::names<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t index = 0; index < EnumDetail::valueLimit && !name.empty(); ++index) {
        if (EnumDetail::names<E>[index] == name) return static_cast<E>(index);
    }
    return std::nullopt;
}

}  // namespace Pelmora
