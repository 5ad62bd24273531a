#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Pelmora {

enum class SpriteDrawMode {
    Simple,  // at the sprite's own size
    Sliced,  // stretched to `size`, keeping the corners of its 9-slice border
};

// A sprite standing in the world on its object's xy plane, such as the flag above a rival. Without materials it is
// drawn unlit and blended.
class SpriteRenderer : public Renderer {
public:
    SharedSprite sprite;
    Color color = Colors::white;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // metres, when sliced

    Bounds WorldBounds() const override;
    void Collect(DrawList& list, const Camera& camera) override;
    void Bind(Fields& fields) override;

private:
    // The corners of the picture in the object's own space, in metres.
    Rect LocalRect() const;
    void Rebuild();

    std::shared_ptr<Mesh> drawn = std::make_shared<Mesh>();
    MaterialPropertyBlock drawnBlock;
};

}  // namespace Pelmora
