#pragma once

#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace Pelmora {

// One font file, open for shaping (HarfBuzz, in font units, unhinted) and for drawing its glyphs (FreeType). Known
// only inside the text module.
class FontFace {
public:
    FontFace(FT_Library library, const std::string& path);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool IsOpen() const { return face != nullptr && shaper != nullptr; }
    bool Has(char32_t codepoint) const;

    // Vertical metrics as fractions of the em, ascender up and descender down from the baseline.
    float Ascender() const { return ascender; }
    float Descender() const { return descender; }
    float LineGap() const { return lineGap; }
    float UnitsPerEm() const { return unitsPerEm; }

    FT_Face Face() const { return face; }
    hb_font_t* Shaper() const { return shaper; }

private:
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* shapingFace = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1000;
    float ascender = 0.8f;
    float descender = 0.2f;
    float lineGap = 0;
};

}  // namespace Pelmora
