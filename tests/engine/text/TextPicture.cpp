/*
 * Draws laid-out glyphs into a pixel buffer on the CPU and can save the result as a PNG. Draw
 * makes one pass per layer, DrawGlyph turns each pixel into a position in the atlas, GlyphCoverage
 * converts the sampled value into coverage, and Blend mixes the colour over what is already there,
 * so the order of drawing shows. Row 0 is the bottom row, as in the layout, and SavePng writes the
 * rows in reverse because PNG starts at the top.
 */
#include "TextPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace Pelmora {
namespace {

// Blends the four nearest texels. Texel centres lie at half positions, hence the 0.5: a scaled
// position of 10.75 becomes 10.25, which takes 75% of texel 10 and 25% of texel 11. The clamps
// make the page's edge repeat and keep the indices in range.
float Sample(const AtlasPage& page, Vec2 uv) {
    const float x = std::clamp(uv.x * AtlasPage::size - 0.5f, 0.0f, float(AtlasPage::size - 1));
    const float y = std::clamp(uv.y * AtlasPage::size - 0.5f, 0.0f, float(AtlasPage::size - 1));
    const int x0 = int(x);
    const int y0 = int(y);
    const int x1 = std::min(x0 + 1, AtlasPage::size - 1);
    const int y1 = std::min(y0 + 1, AtlasPage::size - 1);
    const auto texel = [&](int tx, int ty) { return float(page.texels[std::size_t(ty) * AtlasPage::size + tx]) / 255; };
    const float fx = x - float(x0);
    const float fy = y - float(y0);
    const float top = texel(x0, y0) * (1 - fx) + texel(x1, y0) * fx;
    const float bottom = texel(x0, y1) * (1 - fx) + texel(x1, y1) * fx;
    return top * (1 - fy) + bottom * fy;
}

std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, which applies the
        // polynomial without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutBig(std::string& out, std::uint32_t value) {
    // PNG stores numbers with the high byte first: 13 becomes 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum also covers the four letters of the
    // type.
    PutBig(out, std::uint32_t(data.size()));
    const std::string typed = type + data;
    out += typed;
    PutBig(out, Crc(typed));
}

}  // namespace

TextPicture::TextPicture(int width, int height, Color background)
    : width(width), height(height), background(background), pixels(std::size_t(width) * height, background) {}

void TextPicture::Fill(Rect rect, Color color) {
    // Clipping here is what keeps Blend within the buffer. The upper end is left out, so a rect
    // from 1 to 3 fills pixels 1 and 2.
    for (int y = std::max(0, int(rect.min.y)); y < std::min(height, int(rect.max.y)); ++y) {
        for (int x = std::max(0, int(rect.min.x)); x < std::min(width, int(rect.max.x)); ++x) Blend(x, y, color);
    }
}

void TextPicture::Draw(const std::vector<GlyphQuad>& glyphs, const FontSet& fonts, const TextEffects& effects) {
    // Every outline goes under every fill, so that joined glyphs show no seams.
    for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Fill}) {
        for (const auto& glyph : glyphs)
            DrawGlyph(glyph, fonts.Atlas().Pages()[std::size_t(glyph.page)], effects, layer);
    }
}

void TextPicture::DrawGlyph(const GlyphQuad& glyph, const AtlasPage& page, const TextEffects& effects, Layer layer) {
    if (layer == Layer::Shadow && !effects.HasShadow()) return;
    if (layer == Layer::Outline && !effects.HasOutline()) return;
    // The offset grows with the glyph's size, and it moves the quad but not its place in the
    // atlas.
    const Vec2 shift = layer == Layer::Shadow ? effects.shadowOffset * glyph.fieldScale : Vec2(0);
    const Rect area{glyph.min + shift, glyph.max + shift};
    // Rounding the far edge up includes pixels that the quad covers in part.
    for (int y = std::max(0, int(area.min.y)); y < std::min(height, int(std::ceil(area.max.y))); ++y) {
        for (int x = std::max(0, int(area.min.x)); x < std::min(width, int(std::ceil(area.max.x))); ++x) {
            const Vec2 along = (Vec2(float(x) + 0.5f, float(y) + 0.5f) - area.min) / area.Size();
            // Atlas rows run downwards while the picture's y runs up, so v is flipped: the quad's
            // bottom (along.y = 0) reads uvMax.y.
            const Vec2 uv{glyph.uvMin.x + along.x * (glyph.uvMax.x - glyph.uvMin.x),
                          glyph.uvMax.y + along.y * (glyph.uvMin.y - glyph.uvMax.y)};
            const float texel = Sample(page, uv);
            Color color = glyph.color;
            float coverage = GlyphCoverage::Fill(texel, glyph.fieldScale);
            if (layer == Layer::Outline) {
                // Multiplying by the glyph's own alpha makes outlines and shadows fade together
                // with a fading glyph.
                color = effects.outlineColor.WithAlpha(effects.outlineColor.a * glyph.color.a);
                coverage = GlyphCoverage::Outline(texel, glyph.fieldScale, effects);
            } else if (layer == Layer::Shadow) {
                color = effects.shadowColor.WithAlpha(effects.shadowColor.a * glyph.color.a);
                coverage = GlyphCoverage::Shadow(texel, glyph.fieldScale, effects);
            }
            if (coverage <= 0) continue;
            color.a *= coverage;
            Blend(x, y, color);
        }
    }
}

void TextPicture::Blend(int x, int y, Color color) {
    // There is no range check here, so callers must clip first. The picture stays opaque: 0.2
    // blended with 1.0 at alpha 0.25 gives 0.4.
    Color& pixel = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    pixel = Color{pixel.r + (color.r - pixel.r) * color.a, pixel.g + (color.g - pixel.g) * color.a,
                  pixel.b + (color.b - pixel.b) * color.a, 1};
}

float TextPicture::Ink(int x, int y) const {
    const Color difference = At(x, y) - background;
    // Takes the strongest channel difference, so a change in a single channel counts in full; an
    // untouched pixel gives 0.
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)});
}

bool TextPicture::SavePng(const std::string& path) const {
    // Stored deflate blocks: large, but a few lines.
    std::string raw;
    for (int y = height - 1; y >= 0; --y) {
        // Each PNG row starts with a filter byte, and 0 means that the bytes follow unfiltered.
        raw += char(0);
        for (int x = 0; x < width; ++x) {
            const Color c = At(x, y);
            for (const float channel : {c.r, c.g, c.b}) raw += char(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
        }
    }
    std::string deflated = "\x78\x01";
    // A stored block holds its length in 16 bits, hence the steps of 65535. With 70000 bytes, the
    // first block has 65535 and a final flag of 0, the second 4465 and a flag of 1. The test for
    // at == 0 lets empty data still produce one block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        deflated += char(at + length >= raw.size() ? 1 : 0);
        deflated += char(length & 0xFF);
        deflated += char(length >> 8);
        // The format repeats the length with its bits inverted, low byte first, as a check for the
        // reader.
        deflated += char(~length & 0xFF);
        deflated += char((~length >> 8) & 0xFF);
        deflated += raw.substr(at, length);
        if (at + length >= raw.size()) break;
    }
    // This is Adler-32, which zlib puts after the blocks. It runs over the raw bytes, not the
    // blocks, and a must start at 1.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig(deflated, b << 16 | a);

    std::string header;
    PutBig(header, std::uint32_t(width));
    PutBig(header, std::uint32_t(height));
    // The explicit length is needed because the text contains zero bytes, at which a plain
    // conversion would stop.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", deflated);
    Chunk(png, "IEND", "");
    std::ofstream file(path, std::ios::binary);
    file << png;
    // False when the file could not be opened or a write has failed by this point.
    return bool(file);
}

}  // namespace Pelmora
