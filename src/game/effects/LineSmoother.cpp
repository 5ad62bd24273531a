/*
 * Fits one curve per axis through the given points and samples all three at the same times. The
 * given points themselves enter the result unchanged; an empty list gives an empty result.
 */
#include "game/effects/LineSmoother.h"

#include "engine/core/Curve.h"

namespace Pelmora::LineSmoother {

std::vector<Vec3> SmoothLine(const std::vector<Vec3>& points, float segmentSize) {
    // One curve for each axis, with point i at time i.
    Curve axes[3];
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (int a = 0; a < 3; ++a) axes[a].keys.push_back({.time = float(i), .value = points[i][a]});
    }
    for (Curve& curve : axes) curve.SmoothTangents();

    std::vector<Vec3> smoothed;
    for (std::size_t i = 0; i < points.size(); ++i) {
        smoothed.push_back(points[i]);
        if (i + 1 == points.size()) break;
        // Points 1 m apart with a segment size of 0.15 give 6 segments, hence 5 added points.
        const int segments = int(Distance(points[i], points[i + 1]) / segmentSize);
        for (int j = 1; j < segments; ++j) {
            const float t = float(i) + float(j) / float(segments);
            smoothed.push_back({axes[0].Evaluate(t), axes[1].Evaluate(t), axes[2].Evaluate(t)});
        }
    }
    return smoothed;
}

}  // namespace Pelmora::LineSmoother
