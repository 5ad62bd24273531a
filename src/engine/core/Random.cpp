#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace Pelmora {
namespace {

// The two streams of a run, both from its seed.
struct RandomStreams : System {
    // Sets the cosmetic stream apart from the game's, so that the two never give the same numbers.
    static constexpr std::uint64_t cosmeticSalt = 0xC05E71C5EEDULL;

    RandomStreams()
        : game(Runtime::Current().Options().seed), cosmetic(Runtime::Current().Options().seed ^ cosmeticSalt) {}

    RandomGenerator game;
    RandomGenerator cosmetic;
};

}  // namespace

// SplitMix64: a full period over 64 bits, good enough for games, and the same everywhere.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float RandomGenerator::Range(float min, float max) {
    if (!(max > min)) return min;
    const float unit = float(Next() >> 40) * 0x1p-24f;  // 0 up to, not including, 1
    const float value = min + (max - min) * unit;
    // Rounding may land on `max`, which the range excludes.
    return value < max ? value : std::nextafter(max, min);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    // Multiplying the top 32 bits by the span keeps the draw even without a division.
    return int(std::int64_t(min) + std::int64_t(((Next() >> 32) * span) >> 32));
}

Vec2 RandomGenerator::InsideUnitDisc() {
    while (true) {
        const Vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

RandomGenerator& Random() {
    return Runtime::Get<RandomStreams>().game;
}

RandomGenerator& CosmeticRandom() {
    return Runtime::Get<RandomStreams>().cosmetic;
}

}  // namespace Pelmora
