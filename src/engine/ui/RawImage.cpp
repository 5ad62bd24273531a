#include "engine/ui/RawImage.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"

namespace Pelmora {

void RawImage::Bind(Fields& fields) {
    Graphic::Bind(fields);
    if (const auto node = fields.Find("uvRect")) {
        const Vec4 uv = node->As<Vec4>();
        uvRect = {{uv.x, uv.y}, {uv.x + uv.z, uv.y + uv.w}};
    }
}

void RawImage::Build(UiGeometry& out) const {
    // Without a texture it would show plain white, which nobody means.
    if (!texture) return;
    out.AddQuad(GetRect().LocalRect(), uvRect, DrawnColor());
}

}  // namespace Pelmora
