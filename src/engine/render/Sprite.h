#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Pelmora {

// A region of a texture, drawn as a picture by the interface and by sprite renderers.
struct Sprite {
    std::string name;
    SharedTexture texture;

    // In pixels, from the upper left corner of the texture.
    Rect rect;

    // The 9-slice border in pixels, inset from each edge of `rect`: x left, y bottom, z right, w top. The corners keep
    // their size when the sprite is stretched.
    Vec4 border{0};

    // The point that stands at the object's position, from (0, 0) at the lower left to (1, 1) at the upper right.
    Vec2 pivot{0.5f, 0.5f};

    // How many pixels make one unit of the world, for sprite renderers.
    float pixelsPerUnit = 100;

    // The whole of a texture.
    static std::shared_ptr<Sprite> Whole(SharedTexture texture, Vec4 border = Vec4(0));

    Vec2 Size() const { return rect.Size(); }
    bool HasBorder() const { return border != Vec4(0); }

    // `rect` in texture coordinates, (0, 0) at the lower left.
    Rect UvRect() const;

    // The texture coordinates of a point given in pixels from the lower left corner of `rect`.
    Vec2 Uv(Vec2 pixelInRect) const;
};

using SharedSprite = std::shared_ptr<const Sprite>;

}  // namespace Pelmora
