#include "engine/text/GlyphField.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphAtlas.h"

namespace Pelmora {
namespace {

// The glyph is drawn this many times finer than its field, and the distances of each block of pixels averaged: an odd
// number puts a fine pixel at the centre of each coarse one. Three keeps edges smooth at six times the field's size,
// for about a millisecond a glyph.
constexpr int detail = 3;

// Stands for "no edge anywhere near": large, yet small enough that sums of two stay finite.
constexpr float far = 1e20f;

// Squared distances to the nearest seed along one row or column, in linear time (Felzenszwalb and Huttenlocher's
// lower envelope of parabolas). `values` holds the seeds' squared distances on the way in.
class DistanceTransform {
public:
    explicit DistanceTransform(int longest)
        : parabolas(std::size_t(longest)), bounds(std::size_t(longest) + 1), line(std::size_t(longest)) {}

    void Run(float* values, int count, int stride) {
        for (int i = 0; i < count; ++i) line[std::size_t(i)] = values[i * stride];
        int last = 0;
        parabolas[0] = 0;
        bounds[0] = -far;
        bounds[1] = far;
        for (int q = 1; q < count; ++q) {
            // The first bound is lower than any intersection can be, so the envelope never empties.
            float s = Intersection(q, parabolas[std::size_t(last)]);
            while (s <= bounds[std::size_t(last)]) s = Intersection(q, parabolas[std::size_t(--last)]);
            ++last;
            parabolas[std::size_t(last)] = q;
            bounds[std::size_t(last)] = s;
            bounds[std::size_t(last) + 1] = far;
        }
        int k = 0;
        for (int q = 0; q < count; ++q) {
            while (bounds[std::size_t(k) + 1] < float(q)) ++k;
            const int p = parabolas[std::size_t(k)];
            values[q * stride] = float((q - p) * (q - p)) + line[std::size_t(p)];
        }
    }

private:
    float Intersection(int q, int p) const {
        return ((line[std::size_t(q)] + float(q * q)) - (line[std::size_t(p)] + float(p * p))) / float(2 * q - 2 * p);
    }

    std::vector<int> parabolas;
    std::vector<float> bounds;
    std::vector<float> line;
};

void TransformGrid(std::vector<float>& grid, int width, int height) {
    DistanceTransform transform(std::max(width, height));
    for (int x = 0; x < width; ++x) transform.Run(&grid[std::size_t(x)], height, width);
    for (int y = 0; y < height; ++y) transform.Run(&grid[std::size_t(y) * std::size_t(width)], width, 1);
}

int FloorDivide(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

std::optional<GlyphField> MakeGlyphField(FT_Face face, std::uint32_t glyph) {
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(DistanceField::pixelsPerEm) * detail) != 0) return std::nullopt;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return std::nullopt;
    const int drawnLeft = face->glyph->bitmap_left;
    const int drawnTop = face->glyph->bitmap_top;

    // The field reaches `spread` pixels beyond the drawing on every side, on the field's own coarser grid.
    GlyphField field;
    field.left = FloorDivide(drawnLeft, detail) - DistanceField::spread;
    field.top = -FloorDivide(-drawnTop, detail) + DistanceField::spread;
    field.width = -FloorDivide(-(drawnLeft + int(bitmap.width)), detail) + DistanceField::spread - field.left;
    field.height = field.top - FloorDivide(drawnTop - int(bitmap.rows), detail) + DistanceField::spread;

    const int width = field.width * detail;
    const int height = field.height * detail;
    const int offsetX = drawnLeft - field.left * detail;
    const int offsetY = field.top * detail - drawnTop;
    const auto cells = std::size_t(width) * std::size_t(height);
    std::vector<float> outside(cells, far);  // squared distances to the ink, from outside it
    std::vector<float> inside(cells, 0);     // and to the paper, from inside
    for (int row = 0; row < int(bitmap.rows); ++row) {
        for (int column = 0; column < int(bitmap.width); ++column) {
            const float coverage = float(bitmap.buffer[row * bitmap.pitch + column]) / 255;
            const auto cell = std::size_t(row + offsetY) * std::size_t(width) + std::size_t(column + offsetX);
            // A partly covered pixel holds the edge within it, nearer the covered side the more it is covered.
            const float toEdge = 0.5f - coverage;
            outside[cell] = coverage >= 1 ? 0 : coverage <= 0 ? far : std::max(toEdge, 0.0f) * toEdge;
            inside[cell] = coverage >= 1 ? far : coverage <= 0 ? 0 : std::min(toEdge, 0.0f) * toEdge;
        }
    }
    TransformGrid(outside, width, height);
    TransformGrid(inside, width, height);

    field.texels.resize(std::size_t(field.width) * std::size_t(field.height));
    constexpr float perFinePixel = 1.0f / (detail * 2 * DistanceField::spread);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float depth = 0;  // in fine pixels, positive inside
            for (int dy = 0; dy < detail; ++dy) {
                for (int dx = 0; dx < detail; ++dx) {
                    const auto cell = std::size_t(y * detail + dy) * std::size_t(width) + std::size_t(x * detail + dx);
                    depth += std::sqrt(inside[cell]) - std::sqrt(outside[cell]);
                }
            }
            depth /= detail * detail;
            const float texel = std::clamp(0.5f + depth * perFinePixel, 0.0f, 1.0f);
            field.texels[std::size_t(y) * std::size_t(field.width) + std::size_t(x)] =
                std::uint8_t(std::lround(texel * 255));
        }
    }
    return field;
}

}  // namespace Pelmora
