#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace Pelmora {

class DataNode;

// A sprite, or plain colour without one, laid over the rectangle: stretched, 9-sliced or partly filled. Its corners
// can be rounded and it can have a border, both drawn exactly at any size.
class Image : public Graphic {
public:
    SharedSprite sprite;
    ImageLook look;

    // In canvas units; they apply to simple and filled images.
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = Colors::white;

    void Bind(Fields& fields) override;
    void Build(UiGeometry& out) const override;
    Texture* MainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

    float FillAmount() const { return look.fillAmount; }
    void SetFillAmount(float amount) { look.fillAmount = Clamp01(amount); }

    // Gives the rectangle the sprite's size in pixels, as canvas units.
    void SetNativeSize();
};

// A picture by its resource name, "icons/coin.svg", or { "file": name, "border": [left, bottom, right, top] } for one
// that is 9-sliced, its border in pixels. An empty name is none.
void Read(const DataNode& node, SharedSprite& out);

}  // namespace Pelmora
