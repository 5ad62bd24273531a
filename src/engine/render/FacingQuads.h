#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Pelmora {

// Adds the two triangles of the quad whose corners are `first` to `first` + 3, at centre − across − along,
// centre + across − along, centre + across + along and centre − across + along, wound so that their front faces
// `towardsEye`, whichever way across and along point.
inline void AddFacingQuad(std::vector<std::uint32_t>& indices, std::uint32_t first, Vec3 across, Vec3 along,
                          Vec3 towardsEye) {
    if (Dot(Cross(towardsEye, across), along) > 0) {
        indices.insert(indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    } else {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

}  // namespace Pelmora
