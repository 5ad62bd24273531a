#include "engine/ui/InterfaceResources.h"

namespace Pelmora {

SharedSprite InterfaceResources::FindSprite(const std::string& name, Vec4 border) {
    auto& cached = sprites[{name, {border.x, border.y, border.z, border.w}}];
    if (SharedSprite kept = cached.lock()) return kept;
    SharedTexture texture = Texture::Load(name);
    if (!texture) return nullptr;
    SharedSprite sprite = Sprite::Whole(std::move(texture), border);
    cached = sprite;
    return sprite;
}

FontSet& InterfaceResources::Fonts() {
    if (!fonts) fonts = FontSet::Interface();
    return *fonts;
}

Texture* InterfaceResources::GlyphPage(int page) {
    const auto& pages = Fonts().Atlas().Pages();
    if (page < 0 || page >= int(pages.size())) return nullptr;
    const auto index = std::size_t(page);
    while (glyphPages.size() <= index) {
        glyphPages.push_back(Texture::FromPixels(AtlasPage::size, AtlasPage::size, PixelFormat::Alpha8));
        glyphPages.back()->name = "glyphs";
        glyphPageVersions.push_back(~0u);
    }
    if (glyphPageVersions[index] != pages[index].version) {
        glyphPages[index]->Update(0, 0, AtlasPage::size, AtlasPage::size, pages[index].texels);
        glyphPageVersions[index] = pages[index].version;
    }
    return glyphPages[index].get();
}

void InterfaceResources::SetInlineSprites(const std::string& set, std::vector<SharedSprite> icons) {
    inlineSprites[set] = std::move(icons);
}

SharedSprite InterfaceResources::FindInlineSprite(const InlineSprite& icon) const {
    const auto found = inlineSprites.find(icon.atlas);
    if (found == inlineSprites.end()) return nullptr;
    const auto& icons = found->second;
    if (!icon.name.empty()) {
        for (const SharedSprite& sprite : icons) {
            if (sprite && sprite->name == icon.name) return sprite;
        }
        return nullptr;
    }
    return icon.index >= 0 && icon.index < int(icons.size()) ? icons[std::size_t(icon.index)] : nullptr;
}

float InterfaceResources::InlineSpriteAspect(const InlineSprite& icon) const {
    const SharedSprite sprite = FindInlineSprite(icon);
    return sprite && sprite->Size().y > 0 ? sprite->Size().x / sprite->Size().y : 1;
}

}  // namespace Pelmora
