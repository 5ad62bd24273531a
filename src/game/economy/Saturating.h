#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Coin and price arithmetic that stops at the ends of its type instead of wrapping round, so that no sum of rewards
// or remote numbers can turn a balance or a price negative.
namespace Pelmora::Saturating {

template <std::signed_integral T>
T Add(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T Subtract(T a, T b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T Multiply(T a, T b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Truncates toward zero; a value beyond the int range gives its nearest end, and NaN gives 0.
inline int Truncate(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exactly representable as a float; every float below it truncates into range.
    constexpr float limit = 2147483648.0f;
    if (value >= limit) return std::numeric_limits<int>::max();
    if (value <= -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The nearest int to a 64-bit value.
inline int Narrow(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace Pelmora::Saturating
