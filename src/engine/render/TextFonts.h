#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"

namespace Pelmora {

class FontSet;

// The type that every text is set in, in the interface and in the world alike, and its one glyph atlas as textures.
// Made on first use; the pages follow the atlas as glyphs are added to it.
class TextFonts : public System {
public:
    static TextFonts& Instance() { return Runtime::Get<TextFonts>(); }

    TextFonts();
    ~TextFonts() override;

    FontSet& Fonts();

    // A page of the atlas, brought up to date with the glyphs laid out so far; null past the last page.
    SharedTexture Page(int page);

private:
    std::unique_ptr<FontSet> fonts;
    std::vector<SharedTexture> pages;
    std::vector<std::uint32_t> versions;  // of the atlas pages that the textures hold
};

}  // namespace Pelmora
