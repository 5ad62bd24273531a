/*
 * Mirrors the glyph atlas in textures, one for each page, and copies a page's texels only when its
 * version differs from the one last copied.
 */
#include "engine/render/WorldFonts.h"

#include "engine/text/FontSet.h"

namespace Pelmora {

// Defined here because destroying the unique_ptr needs FontSet to be a complete type, and the
// header only declares it.
WorldFonts::WorldFonts() = default;
WorldFonts::~WorldFonts() = default;

FontSet& WorldFonts::Fonts() {
    if (!fonts) fonts = FontSet::Interface();
    return *fonts;
}

SharedTexture WorldFonts::Page(int page) {
    const auto& atlasPages = Fonts().Atlas().Pages();
    if (page < 0 || std::size_t(page) >= atlasPages.size()) return nullptr;
    // Textures are made for every page up to the current count, but only the requested one is
    // filled. `pages` and `versions` grow together, so one index serves both.
    while (pages.size() < atlasPages.size()) {
        auto texture = Texture::FromPixels(AtlasPage::size, AtlasPage::size, PixelFormat::Alpha8);
        texture->name = "World glyphs";
        pages.push_back(std::move(texture));
        versions.push_back(~0u);
    }
    const AtlasPage& source = atlasPages[std::size_t(page)];
    if (versions[std::size_t(page)] != source.version) {
        // The page's first row is the top of the texture, as texture pixels run.
        pages[std::size_t(page)]->Update(0, 0, AtlasPage::size, AtlasPage::size, source.texels);
        versions[std::size_t(page)] = source.version;
    }
    return pages[std::size_t(page)];
}

}  // namespace Pelmora
