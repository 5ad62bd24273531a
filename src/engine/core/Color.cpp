/*
 * Reads colours from text and blends between them. Both the gradient and Lerp work on all four
 * channels, alpha included.
 */
#include "engine/core/Color.h"

#include <charconv>

#include "engine/core/Math.h"

namespace Pelmora {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const auto digits = text.substr(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Parsing stops at the first character that is not a hex digit, so "#12G456" fails the end
    // check.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-') return std::nullopt;
    if (digits.size() == 6) return FromHex(value);
    // "#FF000080" gives 255, 0, 0 and 128.
    return FromBytes(int(value >> 24), int(value >> 16 & 255), int(value >> 8 & 255), int(value & 255));
}

Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) return Colors::white;
    if (time <= keys.front().time) return keys.front().color;
    for (std::size_t index = 1; index < keys.size(); ++index) {
        const auto& before = keys[index - 1];
        const auto& after = keys[index];
        // Here before.time <= time < after.time, so the span is never zero. Where two keys share a
        // time, the later one wins from that time on.
        if (time < after.time) return Lerp(before.color, after.color, InverseLerp(before.time, after.time, time));
    }
    return keys.back().color;
}

}  // namespace Pelmora
