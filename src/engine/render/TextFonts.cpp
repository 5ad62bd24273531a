/*
 * Creates the font set when it is first needed and mirrors its glyph atlas in textures, copying a
 * page again only when its version has moved on.
 */
#include "engine/render/TextFonts.h"

#include "engine/text/FontSet.h"

namespace Pelmora {

// Defined here, where FontSet is a complete type, as the unique_ptr needs to destroy it.
TextFonts::TextFonts() = default;
TextFonts::~TextFonts() = default;

FontSet& TextFonts::Fonts() {
    if (!fonts) fonts = FontSet::Interface();
    return *fonts;
}

SharedTexture TextFonts::Page(int page) {
    const auto& atlasPages = Fonts().Atlas().Pages();
    if (page < 0 || std::size_t(page) >= atlasPages.size()) return nullptr;
    while (pages.size() < atlasPages.size()) {
        auto texture = Texture::FromPixels(AtlasPage::size, AtlasPage::size, PixelFormat::Alpha8);
        texture->name = "glyphs";
        pages.push_back(std::move(texture));
        // Differs from the version of a newly made page, so the first request copies its texels.
        versions.push_back(~0u);
    }
    const auto index = std::size_t(page);
    const AtlasPage& source = atlasPages[index];
    if (versions[index] != source.version) {
        // The page's first row is the top of the texture, as texture pixels run.
        pages[index]->Update(0, 0, AtlasPage::size, AtlasPage::size, source.texels);
        versions[index] = source.version;
    }
    // The same texture object is returned each time, so earlier holders see later glyphs too.
    return pages[index];
}

}  // namespace Pelmora
