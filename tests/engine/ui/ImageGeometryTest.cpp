/*
 * Checks the quads and triangles that ImageGeometry builds for sliced and filled images, and the
 * rectangle that an image covers when it keeps its aspect. The tests build into a UiGeometry and
 * look at vertex counts, corner positions, texture coordinates and the total area of the
 * triangles. They rely on the order of the vertices: four to a quad, with the lower left corner
 * first and the upper right one third.
 */
#include <gtest/gtest.h>

#include "engine/ui/ImageGeometry.h"

namespace Pelmora {
namespace {

// The area that the triangles cover, by the shoelace formula.
float Area(const UiGeometry& geometry) {
    // The absolute value makes the winding irrelevant. Overlapping triangles count twice, so a sum
    // that equals the expected area speaks against both gaps and overlaps.
    float area = 0;
    // Adding to i rather than subtracting from size() keeps an empty list from wrapping around to
    // a huge unsigned bound.
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const Vec2 a = geometry.vertices[geometry.indices[i]].position;
        const Vec2 b = geometry.vertices[geometry.indices[i + 1]].position;
        const Vec2 c = geometry.vertices[geometry.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// With sides of 100, a fill's share in percent times 100 is its area, and (position - min) / 100
// is the texture coordinate of a whole texture.
const Rect square{{-50, -50}, {50, 50}};

TEST(ImageGeometry, SlicingKeepsTheBordersAndStretchesTheMiddle) {
    ImageLook look{.type = ImageType::Sliced};
    const ImageSource source{.uv = {{0, 0}, {1, 1}}, .pixelSize = {64, 64}, .border = {16, 16, 16, 16}};
    UiGeometry geometry;
    ImageGeometry::Build(look, source, {{0, 0}, {300, 100}}, Colors::white, geometry);
    // Stops the test on a mismatch, as the lines below index into the vertices. Quads run along
    // the bottom row first, so the fifth, at 4 * 4, is the middle one.
    ASSERT_EQ(geometry.vertices.size(), 9u * 4);
    EXPECT_FLOAT_EQ(Area(geometry), 300 * 100);
    // The middle quad spans 16..284 by 16..84, showing the texture's middle, 0.25..0.75.
    const UiVertex& middle = geometry.vertices[4 * 4];
    EXPECT_EQ(middle.position, Vec2(16, 16));
    // The border's share of the texture is 16 / 64 = 0.25, however large the rectangle is.
    EXPECT_EQ(middle.uv, Vec2(0.25f, 0.25f));
    EXPECT_EQ(geometry.vertices[4 * 4 + 2].position, Vec2(284, 84));

    // Without its centre, and on a rectangle narrower than both borders, which then shrink alike.
    look.fillCenter = false;
    geometry.Clear();
    // The side borders want 16 + 16 = 32 units but have 20, so each gets 10 and nothing is left
    // for the middle column: three of the nine quads go, the centre among them.
    ImageGeometry::Build(look, source, {{0, 0}, {20, 100}}, Colors::white, geometry);
    EXPECT_EQ(geometry.vertices.size(), 6u * 4);  // no centre, and no middle column
    // Leaving out the centre costs no area here, because its width is zero.
    EXPECT_FLOAT_EQ(Area(geometry), 20 * 100 - 0);
    EXPECT_FLOAT_EQ(geometry.vertices[4].position.x, 10);

    // A larger multiplier makes the borders thinner.
    look.pixelsPerUnitMultiplier = 2;
    geometry.Clear();
    ImageGeometry::Build(look, source, {{0, 0}, {300, 100}}, Colors::white, geometry);
    // Borders of 16 / 2 = 8 put the second quad of the bottom row at x = 8.
    EXPECT_EQ(geometry.vertices[4].position, Vec2(8, 0));
}

// The area alone can't tell which way the fill turns, so each case also names a point that the
// wrong origin or direction would generally miss. From the right, clockwise, half a turn sweeps
// the lower half and covers (0, -45).
TEST(ImageGeometry, ARadialFillCoversItsShareOfTheRectangle) {
    struct Case {
        float amount;
        FillOrigin origin;
        bool clockwise;
        Vec2 insidePoint;  // a point near the edge that must be covered
    };
    const Case cases[] = {
        {0.25f, FillOrigin::Bottom, true, {-40, -10}},  // from the bottom, clockwise: the lower left quarter
        {0.25f, FillOrigin::Bottom, false, {40, -10}}, {0.125f, FillOrigin::Top, true, {10, 45}},
        {0.5f, FillOrigin::Right, true, {0, -45}},     {0.625f, FillOrigin::Left, false, {45, 5}},
        {0.875f, FillOrigin::Bottom, true, {-5, -45}},
    };
    for (const Case& c : cases) {
        const ImageLook look{.type = ImageType::Filled,
                             .fillMethod = FillMethod::Radial360,
                             .fillOrigin = c.origin,
                             .fillAmount = c.amount,
                             .fillClockwise = c.clockwise};
        UiGeometry geometry;
        ImageGeometry::Build(look, {}, square, Colors::white, geometry);
        SCOPED_TRACE(testing::Message() << c.amount << " from " << int(c.origin));
        // Each eighth of a turn from the middle of a side cuts off a triangle of 50 * 50 / 2 =
        // 1250, an eighth of 10000. At angles between those, area and angle part ways.
        EXPECT_NEAR(Area(geometry), 100 * 100 * c.amount, 1);  // at eighths of a turn the area follows the angle

        // The point lies in one of the fan's triangles.
        bool covered = false;
        for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            const Vec2 a = geometry.vertices[geometry.indices[i]].position;
            const Vec2 b = geometry.vertices[geometry.indices[i + 1]].position;
            const Vec2 p = geometry.vertices[geometry.indices[i + 2]].position;
            // The sign tells on which side of the line from u to v the point lies.
            const auto side = [&](Vec2 u, Vec2 v) {
                return (v.x - u.x) * (c.insidePoint.y - u.y) - (c.insidePoint.x - u.x) * (v.y - u.y);
            };
            const float s1 = side(a, b), s2 = side(b, p), s3 = side(p, a);
            // Inside means the same side of all three edges, for either winding; a zero counts for
            // both, so points on an edge are covered.
            covered |= (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
        }
        EXPECT_TRUE(covered);
        for (const UiVertex& vertex : geometry.vertices) {
            // The fill crops the texture and does not squeeze it: each vertex keeps the coordinate
            // its place has in the full square, 0.5 at the centre.
            ExpectNear(vertex.uv, (vertex.position - square.min) / 100.0f);
        }
    }
}

// A linear fill is one quad that grows from its origin: 0.3 from the left covers x from -50 to
// -20, and from the right 20 to 50. A full fill is the plain square, and an empty one adds no
// vertices.
TEST(ImageGeometry, LinearFillsAndTheEnds) {
    struct Case {
        ImageLook look;
        float expectedArea;
        Rect expected;
    };
    const Case cases[] = {
        {{.type = ImageType::Filled,
          .fillMethod = FillMethod::Horizontal,
          .fillOrigin = FillOrigin::Left,
          .fillAmount = 0.3f},
         3000,
         {{-50, -50}, {-20, 50}}},
        {{.type = ImageType::Filled,
          .fillMethod = FillMethod::Horizontal,
          .fillOrigin = FillOrigin::Right,
          .fillAmount = 0.3f},
         3000,
         {{20, -50}, {50, 50}}},
        {{.type = ImageType::Filled,
          .fillMethod = FillMethod::Vertical,
          .fillOrigin = FillOrigin::Top,
          .fillAmount = 0.5f},
         5000,
         {{-50, 0}, {50, 50}}},
        {{.type = ImageType::Filled, .fillAmount = 1}, 10000, square},
    };
    for (const Case& c : cases) {
        UiGeometry geometry;
        ImageGeometry::Build(c.look, {}, square, Colors::white, geometry);
        ASSERT_EQ(geometry.vertices.size(), 4u);
        EXPECT_NEAR(Area(geometry), c.expectedArea, 0.01f);
        ExpectNear(geometry.vertices[0].position, c.expected.min);
        ExpectNear(geometry.vertices[2].position, c.expected.max);
        // The upper right corner's coordinate ends with the fill, at 0.3 across for the first
        // case.
        ExpectNear(geometry.vertices[2].uv, (c.expected.max - square.min) / 100.0f);
    }
    UiGeometry empty;
    ImageGeometry::Build({.type = ImageType::Filled, .fillAmount = 0}, {}, square, Colors::white, empty);
    EXPECT_TRUE(empty.vertices.empty());
}

// The 200 x 100 source is halved to fit the width of 100, which makes it 50 high and leaves 25
// free above and below.
TEST(ImageGeometry, PreservingTheAspectFitsTheSourceInTheMiddle) {
    const ImageSource wide{.pixelSize = {200, 100}};
    const Rect covered = ImageGeometry::Covered({.preserveAspect = true}, wide, square);
    EXPECT_EQ(covered, (Rect{{-50, -25}, {50, 25}}));
    EXPECT_EQ(ImageGeometry::Covered({.preserveAspect = false}, wide, square), square);
}

}  // namespace
}  // namespace Pelmora
