#pragma once

#include <vector>

namespace Pelmora {

// A cubic curve through keys, constant beyond the first and the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    // In order of time. Without keys the curve is 0.
    std::vector<Key> keys;

    float Evaluate(float time) const;

    // Gives each key the mean slope of the straight lines to its neighbours.
    void SmoothTangents();
};

}  // namespace Pelmora
