/*
 * Resizes an RGBA image by averaging, for each new pixel, the block of old pixels it covers. Both
 * sizes must be positive, and `pixels` must hold width * height * 4 bytes.
 */
#include "engine/render/ImageScaling.h"

#include <algorithm>
#include <cmath>

namespace Pelmora {

std::vector<std::uint8_t> ScaleRgba(const std::vector<std::uint8_t>& pixels, int width, int height, int newWidth,
                                    int newHeight) {
    std::vector<std::uint8_t> scaled(std::size_t(newWidth) * newHeight * 4);
    const float stepX = float(width) / float(newWidth);
    const float stepY = float(height) / float(newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const int fromY = int(std::floor(float(y) * stepY));
        // Rounds outwards and takes at least one row. From 4 rows to 2, row 1 covers rows 2 and 3;
        // from 2 to 3, row 1 covers rows 0 and 1.
        const int toY = std::max(fromY + 1, std::min(height, int(std::ceil(float(y + 1) * stepY))));
        for (int x = 0; x < newWidth; ++x) {
            const int fromX = int(std::floor(float(x) * stepX));
            const int toX = std::max(fromX + 1, std::min(width, int(std::ceil(float(x + 1) * stepX))));
            // Colours are weighted by their alpha, so that transparent pixels lend no colour to the edges.
            float sum[4] = {0, 0, 0, 0};
            for (int sy = fromY; sy < toY; ++sy) {
                for (int sx = fromX; sx < toX; ++sx) {
                    const std::uint8_t* p = &pixels[(std::size_t(sy) * width + sx) * 4];
                    const float alpha = p[3];
                    for (int c = 0; c < 3; ++c) sum[c] += float(p[c]) * alpha;
                    sum[3] += alpha;
                }
            }
            const float count = float((toY - fromY) * (toX - fromX));
            std::uint8_t* out = &scaled[(std::size_t(y) * newWidth + x) * 4];
            // Opaque red beside a fully transparent green gives pure red with alpha 128, as 255 /
            // 2 rounds up. A wholly transparent block becomes black, avoiding a division by zero.
            for (int c = 0; c < 3; ++c) out[c] = sum[3] > 0 ? std::uint8_t(std::lround(sum[c] / sum[3])) : 0;
            out[3] = std::uint8_t(std::lround(sum[3] / count));
        }
    }
    return scaled;
}

}  // namespace Pelmora
