#include "engine/ui/Gradient.h"

#include "engine/scene/Fields.h"

namespace Pelmora {

void Gradient::Bind(Fields& fields) {
    PELMORA_BIND(fields, color1, color2, direction, intensity);
}

void Gradient::Modify(UiGeometry& geometry, const Rect& rect) const {
    const Vec2 size = rect.Size();
    const float strength = Clamp01(intensity);
    for (UiVertex& vertex : geometry.vertices) {
        const float t = direction == GradientDirection::Vertical
                            ? (size.y > 0 ? (rect.max.y - vertex.position.y) / size.y : 0)
                            : (size.x > 0 ? (vertex.position.x - rect.min.x) / size.x : 0);
        Color shade = Lerp(color1, color2, t);
        shade.a *= strength;
        vertex.color = vertex.color * shade;
    }
    geometry.shape.borderColor.a *= strength;
}

}  // namespace Pelmora
