/*
 * Shades the vertices of a built geometry by their place along a turned axis. Colours are set at
 * the vertices alone, so what lies between them depends on how the geometry is divided.
 */
#include "engine/ui/Gradient.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace Pelmora {

void Gradient::Bind(Fields& fields) {
    PELMORA_BIND(fields, color1, color2, direction, intensity, angle);
}

void Gradient::Modify(UiGeometry& geometry, const Rect& rect) const {
    const Vec2 size = rect.Size();
    const float strength = Clamp01(intensity);
    // The axis from color1 to color2, turned by `angle`; the rectangle's corners farthest along it take the two ends.
    const Vec2 straight = direction == GradientDirection::Vertical ? Vec2(0, -1) : Vec2(1, 0);
    const float turn = glm::radians(angle);
    const Vec2 axis(straight.x * std::cos(turn) - straight.y * std::sin(turn),
                    straight.x * std::sin(turn) + straight.y * std::cos(turn));
    // The rectangle's full length along the axis. In a height of 50 with a vertical axis, the top
    // vertex gives -25 / 50 + 0.5 = 0 and the bottom one 1. A length of 0 gives every vertex
    // color1.
    const float extent = std::abs(size.x * axis.x) + std::abs(size.y * axis.y);
    for (UiVertex& vertex : geometry.vertices) {
        const float t = extent > 0 ? glm::dot(vertex.position - rect.Center(), axis) / extent + 0.5f : 0;
        Color shade = Lerp(color1, color2, t);
        // Intensity scales the alpha and leaves the hue as it is.
        shade.a *= strength;
        vertex.color = vertex.color * shade;
    }
    geometry.shape.borderColor.a *= strength;
}

}  // namespace Pelmora
