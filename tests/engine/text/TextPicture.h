#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextEffects.h"
#include "engine/text/TextLayout.h"

namespace Pelmora {

// Draws laid-out text on the processor, as the interface's shader does, so that tests can look at it.
class TextPicture {
public:
    // Layout units map to pixels one to one, with y up from the bottom row.
    TextPicture(int width, int height, Color background);

    void Draw(const std::vector<GlyphQuad>& glyphs, const FontSet& fonts, const TextEffects& effects);
    void Fill(Rect rect, Color color);

    int Width() const { return width; }
    int Height() const { return height; }

    // How much the pixel differs from the background, 0 to 1.
    float Ink(int x, int y) const;
    Color At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    bool SavePng(const std::string& path) const;

private:
    enum class Layer { Shadow, Outline, Fill };
    void DrawGlyph(const GlyphQuad& glyph, const AtlasPage& page, const TextEffects& effects, Layer layer);
    void Blend(int x, int y, Color color);

    int width;
    int height;
    Color background;
    std::vector<Color> pixels;
};

}  // namespace Pelmora
