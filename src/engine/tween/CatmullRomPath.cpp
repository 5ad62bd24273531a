/*
 * Turns points into a smooth curve that can be followed by distance. The constructor samples the
 * curve through OnSegment and keeps a table of running lengths; At searches that table and
 * converts the entry it finds back into a segment and a `t`. Both rely on each segment owning
 * exactly `resolution` entries.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace Pelmora {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> through, int resolution) : resolution(std::max(1, resolution)) {
    for (const Vec3& point : through) {
        // A repeated point would make a segment that leaves the point and loops back to it, as its
        // outer neighbours still bend it.
        if (points.empty() || Distance(points.back(), point) > 1e-6f) points.push_back(point);
    }
    if (points.size() < 2) return;
    float length = 0;
    Vec3 last = points.front();
    for (std::size_t segment = 0; segment + 1 < points.size(); ++segment) {
        // The bare name is the parameter here, which may be 0; the member is at least 1.
        for (int piece = 1; piece <= this->resolution; ++piece) {
            const Vec3 next = OnSegment(segment, float(piece) / float(this->resolution));
            length += Distance(last, next);
            lengths.push_back(length);
            last = next;
        }
    }
}

Vec3 CatmullRomPath::OnSegment(std::size_t segment, float t) const {
    const Vec3& p1 = points[segment];
    const Vec3& p2 = points[segment + 1];
    // The ends continue in a straight line beyond the first and the last point.
    const Vec3 p0 = segment > 0 ? points[segment - 1] : p1 + (p1 - p2);
    const Vec3 p3 = segment + 2 < points.size() ? points[segment + 2] : p2 + (p2 - p1);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vec3 CatmullRomPath::At(float fraction) const {
    if (points.empty()) return Vec3(0);
    if (lengths.empty() || Length() <= 0) return points.front();
    const float wanted = Clamp01(fraction) * Length();
    const auto piece = std::size_t(std::lower_bound(lengths.begin(), lengths.end(), wanted) - lengths.begin());
    const std::size_t last = std::min(piece, lengths.size() - 1);
    const float pieceStart = last > 0 ? lengths[last - 1] : 0;
    const float pieceLength = lengths[last] - pieceStart;
    const float within = pieceLength > 0 ? (wanted - pieceStart) / pieceLength : 0;
    // With resolution 10, entry 13 lies in segment 1, piece 3; half way through that piece `t` is
    // 0.35.
    const auto segment = last / std::size_t(resolution);
    const float t = (float(last % std::size_t(resolution)) + within) / float(resolution);
    return OnSegment(segment, t);
}

}  // namespace Pelmora
