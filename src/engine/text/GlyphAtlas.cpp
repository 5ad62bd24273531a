/*
 * Makes a glyph's distance field the first time it is asked for and packs it into square pages. A
 * glyph not yet in the map goes through Make, which has the field built and handed to Place. Place
 * fills shelves from left to right and from the top down, on the last page only.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphField.h"

namespace Pelmora {
namespace {

constexpr int gap = 1;  // texels between neighbouring fields, so that filtering never reads another glyph

}  // namespace

const AtlasGlyph& GlyphAtlas::Glyph(const FontFace& face, int font, std::uint32_t glyph) {
    const auto key = std::uint64_t(font) << 32 | glyph;
    auto found = glyphs.find(key);
    // A glyph with nothing to draw is stored too, with page -1, so its field is not tried again at
    // each lookup.
    if (found == glyphs.end()) found = glyphs.emplace(key, Make(face, glyph)).first;
    return found->second;
}

AtlasGlyph GlyphAtlas::Make(const FontFace& face, std::uint32_t glyph) {
    const auto field = MakeGlyphField(face.Face(), glyph);
    if (!field) return {};
    AtlasGlyph placed = Place(field->texels.data(), field->width, field->height, field->width);
    placed.bearing = Vec2(float(field->left), float(field->top)) / DistanceField::pixelsPerEm;
    placed.size = Vec2(float(field->width), float(field->height)) / DistanceField::pixelsPerEm;
    return placed;
}

AtlasGlyph GlyphAtlas::Place(const std::uint8_t* field, int width, int height, int pitch) {
    constexpr int size = AtlasPage::size;
    if (width + gap > size || height + gap > size) return {};
    // A field 40 texels wide takes 41 with its gap: 24 fill a shelf up to 984, and the 25th would
    // end at 1025, so it opens the next shelf.
    if (!pages.empty() && shelfX + width + gap > size) {
        shelfX = 0;
        shelfY += shelfHeight;
        shelfHeight = 0;
    }
    if (pages.empty() || shelfY + height + gap > size) {
        pages.emplace_back();
        shelfX = 0;
        shelfY = 0;
        shelfHeight = 0;
    }
    AtlasPage& page = pages.back();
    for (int row = 0; row < height; ++row) {
        std::memcpy(&page.texels[std::size_t(shelfY + row) * size + std::size_t(shelfX)], field + row * pitch,
                    std::size_t(width));
    }
    ++page.version;
    AtlasGlyph placed;
    placed.page = int(pages.size()) - 1;
    placed.uvMin = Vec2(float(shelfX), float(shelfY)) / float(size);
    placed.uvMax = Vec2(float(shelfX + width), float(shelfY + height)) / float(size);
    shelfX += width + gap;
    shelfHeight = std::max(shelfHeight, height + gap);
    return placed;
}

}  // namespace Pelmora
