/*
 * Builds sprites that cover a whole texture and turns points in a sprite's rect into texture
 * coordinates, changing from rows counted downwards to v counted upwards.
 */
#include "engine/render/Sprite.h"

namespace Pelmora {

std::shared_ptr<Sprite> Sprite::Whole(SharedTexture texture, Vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture ? texture->name : std::string();
    sprite->rect = {{0, 0}, texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0)};
    sprite->border = border;
    sprite->texture = std::move(texture);
    return sprite;
}

Vec2 Sprite::Uv(Vec2 pixelInRect) const {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return pixelInRect;
    const Vec2 size(texture->Width(), texture->Height());
    // The rect is measured from the top; texture coordinates from the bottom.
    const Vec2 fromLowerLeft(rect.min.x + pixelInRect.x, size.y - rect.max.y + pixelInRect.y);
    return fromLowerLeft / size;
}

Rect Sprite::UvRect() const {
    return {Uv(Vec2(0)), Uv(rect.Size())};
}

}  // namespace Pelmora
