/*
 * Checks the colour that a gradient gives to a vertex, one vertex at a time. Each case sets up a
 * Gradient, lets Modify change a geometry in place and compares the vertex's new colour.
 */
#include <gtest/gtest.h>

#include "engine/ui/Gradient.h"

namespace Pelmora {
namespace {

TEST(Gradient, ShadesTheGeometryAlongItsDirectionAndFadesWithItsIntensity) {
    const Rect rect{{0, 0}, {100, 200}};
    const Color top = Color::FromHex(0xFFEA00);
    const Color bottom = Color::FromHex(0xFE5E33);
    struct Case {
        GradientDirection direction;
        float intensity;
        Vec2 point;
        Color expected;
    };
    // Color1 belongs to the top or left edge and color2 to the bottom or right. Intensity changes
    // only the alpha, so even at 0 the colour itself is still the gradient's.
    const Case cases[] = {
        {GradientDirection::Vertical, 1, {50, 200}, top},
        {GradientDirection::Vertical, 1, {50, 0}, bottom},
        {GradientDirection::Vertical, 1, {0, 100}, Lerp(top, bottom, 0.5f)},
        {GradientDirection::Horizontal, 1, {0, 0}, top},
        {GradientDirection::Horizontal, 1, {100, 200}, bottom},
        {GradientDirection::Vertical, 0.25f, {50, 200}, top.WithAlpha(0.25f)},
        {GradientDirection::Vertical, 0, {50, 0}, bottom.WithAlpha(0)},
    };
    for (const Case& c : cases) {
        Gradient gradient;
        gradient.color1 = top;
        gradient.color2 = bottom;
        gradient.direction = c.direction;
        gradient.intensity = c.intensity;
        UiGeometry geometry;
        // The texture coordinate is zero in each case, so the shade has to come from the position
        // within the rectangle. With an alpha of 0.5, an intensity of 0.25 ends as 0.125.
        geometry.vertices.push_back({c.point, Vec2(0), Colors::white.WithAlpha(0.5f)});
        gradient.Modify(geometry, rect);
        const Color shade = geometry.vertices[0].color;
        SCOPED_TRACE(testing::Message() << int(c.direction) << " at " << c.point.x << ", " << c.point.y);
        EXPECT_NEAR(shade.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(shade.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(shade.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(shade.a, c.expected.a * 0.5f, 1e-5f);  // times the graphic's own alpha
    }
}

}  // namespace
}  // namespace Pelmora
