#pragma once

#include <string>
#include <vector>

#include "scenes/course/CourseFile.h"

namespace Pelmora {

// The middle line of a course's road in side view, sampled every few metres from its start (at z = 0, y = 0) to its
// lip. The road runs straight along +z; only its height changes.
class CourseProfile {
public:
    struct Sample {
        float distance = 0;  // m along the road
        float z = 0;
        float y = 0;
        float slope = 0;  // degrees, positive uphill
    };

    explicit CourseProfile(const CourseDescription& course);

    const std::vector<Sample>& Samples() const { return samples; }
    const Sample& Lip() const { return samples.back(); }

    // Interpolated at a distance along the road, held at the ends.
    Sample At(float distance) const;

    // The road's height where it passes `z`; beyond its ends, the height of the nearer end.
    float HeightAt(float z) const;

    // The distance along the road of a named place: "start", "lip" or the end of a segment that names it.
    float MarkDistance(const std::string& mark) const;

private:
    std::vector<Sample> samples;
    std::vector<std::pair<std::string, float>> marks;
};

}  // namespace Pelmora
