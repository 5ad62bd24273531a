/*
 * Turns a course's straights and bends into a chain of points, then answers lookups by distance or
 * z by interpolating between neighbours. The constructor walks the segments in order, each
 * continuing from the point and slope where the last ended, and records named distances on the
 * way. The lookups rely on the samples running in rising order.
 */
#include "scenes/course/CourseProfile.h"

#include <algorithm>
#include <cmath>

namespace Pelmora {

namespace {

// Short enough in a bend that it looks round and the wheels feel no corners; straights need fewer.
constexpr float bendSpacing = 2;      // m
constexpr float straightSpacing = 4;  // m

}  // namespace

CourseProfile::CourseProfile(const CourseDescription& course) {
    Sample at{0, 0, 0, course.startSlope};
    samples.push_back(at);
    marks.emplace_back("start", 0.0f);
    for (const CourseSegment& segment : course.profile) {
        const float spacing = segment.toSlope ? bendSpacing : straightSpacing;
        // Rounding up fits whole steps into the segment: a 25 m bend gets 13 of about 1.92 m. The
        // minimum of one keeps a zero length from dividing by zero.
        const int steps = std::max(1, int(std::ceil(segment.length / spacing)));
        const float step = segment.length / float(steps);
        const float fromSlope = at.slope;
        const float toSlope = segment.toSlope.value_or(fromSlope);
        for (int i = 1; i <= steps; ++i) {
            const float slope = Lerp(fromSlope, toSlope, float(i) / float(steps));
            // The chord of each step takes the mean of its two slopes, which follows a bend closely.
            const float chord = Radians((at.slope + slope) * 0.5f);
            at = {at.distance + step, at.z + std::cos(chord) * step, at.y + std::sin(chord) * step, slope};
            samples.push_back(at);
        }
        if (!segment.mark.empty()) marks.emplace_back(segment.mark, at.distance);
    }
    marks.emplace_back("lip", at.distance);
}

CourseProfile::Sample CourseProfile::At(float distance) const {
    if (distance <= samples.front().distance) return samples.front();
    if (distance >= samples.back().distance) return samples.back();
    // The end checks above guarantee a sample on both sides, the earlier one strictly short of the
    // distance, so the divisor below is positive.
    const auto after = std::lower_bound(samples.begin(), samples.end(), distance,
                                        [](const Sample& sample, float d) { return sample.distance < d; });
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    const float t = (distance - a.distance) / (b.distance - a.distance);
    return {distance, Lerp(a.z, b.z, t), Lerp(a.y, b.y, t), Lerp(a.slope, b.slope, t)};
}

// The search needs z to rise along the samples, which holds while slopes stay within 90 degrees of
// level.
float CourseProfile::HeightAt(float z) const {
    if (z <= samples.front().z) return samples.front().y;
    if (z >= samples.back().z) return samples.back().y;
    const auto after = std::lower_bound(samples.begin(), samples.end(), z,
                                        [](const Sample& sample, float at) { return sample.z < at; });
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    return Lerp(a.y, b.y, (z - a.z) / (b.z - a.z));
}

// The first match wins, and an unknown name gives 0, the same as the start.
float CourseProfile::MarkDistance(const std::string& mark) const {
    for (const auto& [name, distance] : marks) {
        if (name == mark) return distance;
    }
    return 0;
}

}  // namespace Pelmora
