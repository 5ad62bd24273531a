#include "engine/core/Curve.h"

#include <optional>

namespace Pelmora {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t index = 1; index < keys.size(); ++index) {
        const Key& a = keys[index - 1];
        const Key& b = keys[index];
        if (time >= b.time) continue;
        const float span = b.time - a.time;
        // A cubic Hermite segment: it meets both keys with their values and their slopes.
        const float s = (time - a.time) / span;
        const float s2 = s * s;
        const float s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.slope + (-2 * s3 + 3 * s2) * b.value +
               (s3 - s2) * span * b.slope;
    }
    return keys.back().value;
}

void Curve::SmoothTangents() {
    // The straight line between two neighbours, or nothing where they share a time.
    const auto lineSlope = [this](std::size_t from, std::size_t to) -> std::optional<float> {
        const float span = keys[to].time - keys[from].time;
        if (span <= 0) return std::nullopt;
        return (keys[to].value - keys[from].value) / span;
    };
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const auto before = index > 0 ? lineSlope(index - 1, index) : std::nullopt;
        const auto after = index + 1 < keys.size() ? lineSlope(index, index + 1) : std::nullopt;
        keys[index].slope = before && after ? (*before + *after) / 2 : before.value_or(after.value_or(0));
    }
}

}  // namespace Pelmora
