/*
 * Defines a colour as four floats with plain channel arithmetic, and a gradient as a list of timed
 * colours. Byte and hex forms are turned into floats on the way in, and nothing here clamps, so
 * sums and differences may leave 0..1 during a blend.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Pelmora {

// Channels in 0..1, not premultiplied.
struct Color {
    // The defaults make a new colour opaque white.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    static constexpr Color FromHex(std::uint32_t rgb) {
        // 0xFF8000 gives 255, 128 and 0 with full alpha; bits above the lowest 24 are ignored.
        return FromBytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255));
    }

    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    // Replaces the alpha and does not multiply it.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Channels may turn negative, which Lerp relies on when it fades downwards.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace Colors

// t is clamped to 0..1.
Color Lerp(Color from, Color to, float t);

struct ColorGradient {
    struct Key {
        float time = 0;
        Color color;
    };

    // In order of time. Without keys the gradient is white.
    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

}  // namespace Pelmora
