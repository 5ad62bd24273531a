#include "InterfaceFixture.h"
#include "engine/ui/Interface.h"

namespace Pelmora {
namespace {

using CanvasTest = InterfaceTest;

TEST_F(CanvasTest, TheCanvasFollowsTheScreenAndKeepsCornersInPlace) {
    // A badge tied to the canvas's top left corner, 40 units in from both edges.
    SceneObject& badge = Panel("badge", {40, -40}, {100, 100});
    badge.GetRect().SetAnchors({0, 1}, {0, 1});
    badge.GetRect().SetPivot({0, 1});
    struct Case {
        int width, height;
        Vec2 canvasSize;
        Vec2 badgeTopLeft;  // on screen, in pixels from the lower left
    };
    const Case cases[] = {
        {540, 960, {1440, 2560}, {15, 945}},
        {540, 1260, {1440, 3360}, {15, 1245}},
        {768, 1024, {1920, 2560}, {16, 1008}},
        {1280, 720, {1920, 2560}, {370 + 11.25f, 708.75f}},
    };
    for (const Case& c : cases) {
        Display::SetSize(c.width, c.height);
        RunFrames();
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(root->GetRect().Size(), c.canvasSize);
        const Vec3 corner = badge.GetRect().WorldCorners()[1];
        EXPECT_NEAR(corner.x, c.badgeTopLeft.x, 0.01f);
        EXPECT_NEAR(corner.y, c.badgeTopLeft.y, 0.01f);
        EXPECT_TRUE(Interface::IsVisible(badge));
    }
}

}  // namespace
}  // namespace Pelmora
