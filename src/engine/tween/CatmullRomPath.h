#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Pelmora {

// A smooth curve through points in order, followed at an even speed: its length is measured along `resolution`
// straight pieces per segment, and a fraction of the whole length finds the place that far along.
class CatmullRomPath {
public:
    // Points that repeat the one before them are left out.
    CatmullRomPath(std::vector<Vec3> points, int resolution);

    // `fraction` from 0 at the first point to 1 at the last.
    Vec3 At(float fraction) const;

    float Length() const { return lengths.empty() ? 0 : lengths.back(); }
    const std::vector<Vec3>& Points() const { return points; }

private:
    // Along segment `segment` (from point `segment` to the next), `t` from 0 to 1.
    Vec3 OnSegment(std::size_t segment, float t) const;

    std::vector<Vec3> points;
    int resolution;
    std::vector<float> lengths;  // from the start to the end of each straight piece
};

}  // namespace Pelmora
