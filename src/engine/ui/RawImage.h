#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Pelmora {

// A whole texture, or a part of it, stretched over the rectangle: a picture made at run time, or a render texture
// that a camera draws into, such as a car turning inside a card.
class RawImage : public Graphic {
public:
    SharedTexture texture;
    Rect uvRect{{0, 0}, {1, 1}};

    void Bind(Fields& fields) override;
    void Build(UiGeometry& out) const override;
    Texture* MainTexture() const override { return texture.get(); }
};

}  // namespace Pelmora
