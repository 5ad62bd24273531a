#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/text/FontFace.h"

namespace Pelmora {
namespace {

constexpr int gap = 1;  // texels between neighbouring fields, so that filtering never reads another glyph

bool RenderField(FT_GlyphSlot slot) {
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0) return true;
    // Some outlines defeat the outline-based field; a field made from the rasterized glyph does for them.
    return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0;
}

}  // namespace

const AtlasGlyph& GlyphAtlas::Glyph(const FontFace& face, int font, std::uint32_t glyph) {
    const auto key = std::uint64_t(font) << 32 | glyph;
    auto found = glyphs.find(key);
    if (found == glyphs.end()) found = glyphs.emplace(key, Make(face, glyph)).first;
    return found->second;
}

AtlasGlyph GlyphAtlas::Make(const FontFace& face, std::uint32_t glyph) {
    FT_Face ft = face.Face();
    if (FT_Set_Pixel_Sizes(ft, 0, FT_UInt(DistanceField::pixelsPerEm)) != 0) return {};
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE && ft->glyph->outline.n_points == 0) return {};
    if (!RenderField(ft->glyph)) return {};
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    AtlasGlyph placed = Place(bitmap.buffer, int(bitmap.width), int(bitmap.rows), bitmap.pitch);
    placed.bearing = Vec2(float(ft->glyph->bitmap_left), float(ft->glyph->bitmap_top)) / DistanceField::pixelsPerEm;
    placed.size = Vec2(float(bitmap.width), float(bitmap.rows)) / DistanceField::pixelsPerEm;
    return placed;
}

AtlasGlyph GlyphAtlas::Place(const std::uint8_t* field, int width, int height, int pitch) {
    constexpr int size = AtlasPage::size;
    if (width + gap > size || height + gap > size) return {};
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
