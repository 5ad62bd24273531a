#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Pelmora {

// One glyph's signed distance field, in the encoding that `DistanceField` describes. Known only inside the text module.
struct GlyphField {
    std::vector<std::uint8_t> texels;  // rows from the top
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the field's left column, in field pixels
    int top = 0;   // from the baseline up to the field's top row
};

// Nothing for a glyph without an outline, such as a space.
std::optional<GlyphField> MakeGlyphField(FT_Face face, std::uint32_t glyph);

}  // namespace Pelmora
