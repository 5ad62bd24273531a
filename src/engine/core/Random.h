#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Pelmora {

// Gives the same numbers for the same seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();

    // Uniform from `min` up to, but not including, `max`.
    float Range(float min, float max);
    int Range(int min, int max);

    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }
    Vec2 InsideUnitDisc();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

// The generator that decides what happens in the game.
RandomGenerator& Random();

// The generator for what only shows, such as particles and shakes. Drawing from it never changes a run, so one seed
// gives the same race at every frame rate.
RandomGenerator& CosmeticRandom();

}  // namespace Pelmora
