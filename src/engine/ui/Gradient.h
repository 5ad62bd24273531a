#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace Pelmora {

enum class GradientDirection { Vertical, Horizontal };

// Colours the graphics of its object from `color1` (at the top, or the left) to `color2` (at the bottom, or the
// right), multiplied with their own colours. `intensity` is how strongly it shows, from 0 (not at all) to 1.
class Gradient : public Component, public GeometryModifier {
public:
    Color color1 = Colors::white;
    Color color2 = Colors::white;
    GradientDirection direction = GradientDirection::Vertical;
    float intensity = 1;
    // Degrees by which the gradient's axis turns anticlockwise from its direction.
    float angle = 0;

    void Bind(Fields& fields) override;
    void Modify(UiGeometry& geometry, const Rect& rect) const override;
};

}  // namespace Pelmora
