#pragma once

#include <vector>

#include "engine/core/Math.h"

// Makes a smooth line out of a few points, for road markings: between two neighbours at least two segments apart it
// adds points on one smooth curve through all of them, about `segmentSize` metres apart.
namespace Pelmora::LineSmoother {

std::vector<Vec3> SmoothLine(const std::vector<Vec3>& points, float segmentSize);

}  // namespace Pelmora::LineSmoother
