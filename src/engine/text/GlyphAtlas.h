#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Pelmora {

class FontFace;

// Glyphs are kept as signed distance fields, made once at one size and sharp at any size they are drawn at. A texel
// holds the distance from the glyph's outline, 0.5 on the outline and more inside; see `DistanceInEm`.
namespace DistanceField {

inline constexpr float pixelsPerEm = 48;  // the size the fields are made at
inline constexpr int spread = 10;         // how far a field reaches out from and into the outline, in its pixels

// The distance from the outline of a texel value in 0..1, in em: positive inside the glyph. A drawer turns it into
// coverage with the screen pixels an em covers: clamp(distance * pixelsPerScreenEm + 0.5, 0, 1); an outline of width w
// (in em) is the same with distance + w, under the glyph.
inline constexpr float DistanceInEm(float texel) {
    return (texel - 0.5f) * 2 * float(spread) / pixelsPerEm;
}

// The widest outline or the softest shadow a field can carry, in em.
inline constexpr float reachInEm = float(spread) / pixelsPerEm;

}  // namespace DistanceField

// One texture's worth of distance fields. The renderer uploads it again whenever `version` has moved.
struct AtlasPage {
    static constexpr int size = 1024;  // texels on a side

    std::vector<std::uint8_t> texels = std::vector<std::uint8_t>(std::size_t(size) * size);  // row 0 is v = 0
    std::uint32_t version = 0;
};

// Where a glyph's field lies in the atlas and where it stands against the pen.
struct AtlasGlyph {
    int page = -1;  // -1 for a glyph with nothing to draw, such as a space
    Vec2 uvMin{0};  // the field's upper-left corner in the page
    Vec2 uvMax{0};
    Vec2 bearing{0};  // from the pen on the baseline to the field's upper-left corner, in em, y up
    Vec2 size{0};     // of the field, in em
};

// The distance fields of every glyph that has been laid out, made on first use and kept for the atlas's lifetime. Needs
// no graphics context: the pages are plain memory.
class GlyphAtlas {
public:
    const std::vector<AtlasPage>& Pages() const { return pages; }

    // `font` tells the faces of one font set apart.
    const AtlasGlyph& Glyph(const FontFace& face, int font, std::uint32_t glyph);

private:
    AtlasGlyph Make(const FontFace& face, std::uint32_t glyph);
    AtlasGlyph Place(const std::uint8_t* field, int width, int height, int pitch);

    std::vector<AtlasPage> pages;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;

    // The shelf being filled on the last page, in texels.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace Pelmora
