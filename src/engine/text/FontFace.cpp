/*
 * Opens one font file twice, with FreeType for drawing and with HarfBuzz for shaping. A failure
 * leaves the later handles null, which IsOpen reports and the destructor allows for.
 */
#include "engine/text/FontFace.h"

namespace Pelmora {

FontFace::FontFace(FT_Library library, const std::string& path) {
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        face = nullptr;
        return;
    }
    blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (blob == nullptr) return;
    shapingFace = hb_face_create(blob, 0);
    shaper = hb_font_create(shapingFace);
    unitsPerEm = float(face->units_per_EM);
    // FreeType's descender is negative below the baseline. With 1000 units, ascender 900,
    // descender -250 and height 1200, the results are 0.9, 0.25 and a gap of 0.05.
    ascender = float(face->ascender) / unitsPerEm;
    descender = -float(face->descender) / unitsPerEm;
    lineGap = float(face->height) / unitsPerEm - ascender - descender;
    if (lineGap < 0) lineGap = 0;
}

FontFace::~FontFace() {
    if (shaper != nullptr) hb_font_destroy(shaper);
    if (shapingFace != nullptr) hb_face_destroy(shapingFace);
    if (blob != nullptr) hb_blob_destroy(blob);
    // The FreeType library must still be alive here.
    if (face != nullptr) FT_Done_Face(face);
}

bool FontFace::Has(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, codepoint, &glyph) != 0;
}

}  // namespace Pelmora
