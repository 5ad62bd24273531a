#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/GlyphAtlas.h"

namespace Pelmora {

class FontFace;

// A font and the fallbacks that stand in for it, character by character, where it lacks a glyph; with the atlas of
// the glyphs laid out in them. One set serves every text drawn in it, in the interface and in the world alike. For
// the main thread.
class FontSet {
public:
    // Font files by their resource names, the first one preferred. Files that cannot be opened are reported and left
    // out.
    explicit FontSet(const std::vector<std::string>& resourceNames);
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    // The interface's heavy rounded type, with fallbacks for Cyrillic, Arabic, Hebrew and symbols.
    static std::unique_ptr<FontSet> Interface();

    int Count() const { return int(faces.size()); }

    // The first font that has the character, or the preferred font when none has it.
    int FontFor(char32_t codepoint) const;
    bool Has(int font, char32_t codepoint) const;

    const FontFace& Face(int font) const { return *faces[std::size_t(font)]; }
    GlyphAtlas& Atlas() { return atlas; }
    const GlyphAtlas& Atlas() const { return atlas; }

private:
    struct Library;
    std::unique_ptr<Library> library;  // declared first, so that it outlives the faces it opened
    std::vector<std::unique_ptr<FontFace>> faces;
    GlyphAtlas atlas;
};

}  // namespace Pelmora
