/*
 * Hands out sprites from two stores: a weak cache of pictures loaded by name, and owned lists of
 * icons for text. A cached picture goes away with its last user, while an icon list stays until
 * its set is replaced.
 */
#include "engine/ui/InterfaceResources.h"

namespace Pelmora {

SharedSprite InterfaceResources::FindSprite(const std::string& name, Vec4 border) {
    // The border is part of the key, so one picture with two borders makes two sprites. A failed
    // load leaves this entry empty, and the next call tries the file again.
    auto& cached = sprites[{name, {border.x, border.y, border.z, border.w}}];
    if (SharedSprite kept = cached.lock()) return kept;
    SharedTexture texture = Texture::Load(name);
    if (!texture) return nullptr;
    SharedSprite sprite = Sprite::Whole(std::move(texture), border);
    cached = sprite;
    return sprite;
}

void InterfaceResources::SetInlineSprites(const std::string& set, std::vector<SharedSprite> icons) {
    inlineSprites[set] = std::move(icons);
}

SharedSprite InterfaceResources::FindInlineSprite(const InlineSprite& icon) const {
    const auto found = inlineSprites.find(icon.atlas);
    if (found == inlineSprites.end()) return nullptr;
    const auto& icons = found->second;
    // A name takes precedence over the index: one that matches no icon gives null, even if the
    // index is valid.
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
