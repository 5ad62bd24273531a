#pragma once

#include <cstdint>
#include <vector>

namespace Pelmora {

// Resamples four-byte pixels (rows from the top) to another size, averaging the area that each new pixel covers.
std::vector<std::uint8_t> ScaleRgba(const std::vector<std::uint8_t>& pixels, int width, int height, int newWidth,
                                    int newHeight);

}  // namespace Pelmora
