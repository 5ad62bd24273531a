/*
 * Checks how a canvas is fitted to screens of different shapes, using a table of screens with the
 * scale, size and origin that Fit should return.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaling.h"

namespace Pelmora {
namespace {

// The screen and originX are in pixels, size is in canvas units, and scale is pixels per unit.
struct ScreenCase {
    Vec2 screen;
    float scale;
    Vec2 size;
    float originX;
};

// The scale is the smaller of width / 1440 and height / 2560. For 1280 x 720 that is 720 / 2560 =
// 0.28125; the width stops at 1920 units, or 540 pixels, which leaves (1280 - 540) / 2 = 370 on
// each side.
TEST(CanvasScaling, FitsTheReferenceBetweenTallAndWideScreens) {
    const ScreenCase cases[] = {
        {{540, 960}, 0.375f, {1440, 2560}, 0},       // the reference shape
        {{540, 1260}, 0.375f, {1440, 3360}, 0},      // 9:21 gains height
        {{768, 1024}, 0.4f, {1920, 2560}, 0},        // 3:4 gains width
        {{1280, 720}, 0.28125f, {1920, 2560}, 370},  // wider still: the interface stays in the middle
    };
    const CanvasScaling scaling;
    for (const ScreenCase& c : cases) {
        const CanvasFrame frame = scaling.Fit(c.screen);
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_FLOAT_EQ(frame.scale, c.scale);
        EXPECT_NEAR(frame.size.x, c.size.x, 0.01f);
        EXPECT_NEAR(frame.size.y, c.size.y, 0.01f);
        EXPECT_NEAR(frame.origin.x, c.originX, 0.01f);
        EXPECT_LE(frame.size.x * frame.scale, c.screen.x + 0.01f);
    }
}

TEST(CanvasScaling, AnEmptyScreenGivesAnEmptyCanvas) {
    const CanvasFrame frame = CanvasScaling().Fit({0, 0});
    EXPECT_EQ(frame.size, Vec2(0));
    // The scale is 1 here, not the 0 that the ratios would give.
    EXPECT_EQ(frame.scale, 1);
}

}  // namespace
}  // namespace Pelmora
