/*
 * Checks how a camera maps between screen pixels and the world on a display of 540 × 960. A screen
 * point holds pixels in x and y and the depth in front of the camera in z. The tests go from
 * screen to world and back, compare some points with hand-worked pixels, and follow rays from
 * touched points. The fixture sets the display size first, and the pixel values in the tests
 * depend on it.
 */
#include <gtest/gtest.h>

#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class CameraProjectionTest : public EngineTest {
protected:
    CameraProjectionTest() { Display::SetSize(540, 960); }

    Camera& Make(Vec3 position, Vec3 euler) {
        SceneObject& object = SceneObject::Create("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEuler(euler);
        return object.Add<Camera>();
    }
};

// One tolerance covers all three axes, so for a screen point it counts as pixels in x and y but as
// metres in z.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(CameraProjectionTest, ScreenPointsGoToTheWorldAndBackUnchanged) {
    struct Case {
        const char* name;
        bool orthographic;
        Vec3 position;
        Vec3 euler;
        Rect viewport;
    };
    const Case cases[] = {
        {"level", false, {0, 2, 0}, {0, 0, 0}, {{0, 0}, {1, 1}}},
        {"turned and pitched", false, {3, 8, -20}, {25, -40, 0}, {{0, 0}, {1, 1}}},
        {"in the right half", false, {0, 5, 0}, {10, 90, 5}, {{0.5f, 0}, {1, 1}}},
        {"orthographic", true, {1, 2, 3}, {30, 10, 0}, {{0, 0}, {1, 1}}},
    };
    const Vec3 screenPoints[] = {{270, 480, 10}, {0, 0, 1}, {540, 960, 250}, {100, 900, 0.5f}};
    for (const Case& c : cases) {
        Camera& camera = Make(c.position, c.euler);
        camera.orthographic = c.orthographic;
        camera.viewport = c.viewport;
        for (Vec3 screen : screenPoints) {
            // The right half begins at pixel 0.5 × 540 = 270, so points further left are moved to
            // 300 to lie inside the viewport. The loop variable is a copy, which leaves the list
            // unchanged for the other cases.
            if (c.viewport.min.x > 0) screen.x = std::max(screen.x, 300.0f);
            const Vec3 world = camera.ScreenToWorldPoint(screen);
            ExpectNear(camera.WorldToScreenPoint(world), screen, 0.05f, c.name);
        }
        camera.Object().Destroy();
        RunFrames();
    }
}

TEST_F(CameraProjectionTest, PointsInFrontLandWhereThePerspectivePutsThem) {
    Camera& camera = Make({0, 0, 0}, {0, 0, 0});
    camera.fieldOfView = 90;
    // Straight ahead is the middle; at 45 degrees up, the top edge; to the right at 45 degrees, beyond the narrow side.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {270, 480, 10}, 0.01f, "ahead");
    // With 90° from bottom to top, a point as high as it is far away lands half a screen height
    // above the middle: 480 + 480 = 960. Its z stays 10 and not 14.1, because depth is measured
    // along the view direction and not straight to the point.
    ExpectNear(camera.WorldToScreenPoint({0, 10, 10}), {270, 960, 10}, 0.01f, "up");
    EXPECT_NEAR(camera.WorldToScreenPoint({10, 0, 10}).x, 270 + 480, 0.01f) << "right";
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -10}).z, 0) << "behind the camera";
}

TEST_F(CameraProjectionTest, RaysStartAtTheNearPlaneAndPassThroughTheTouchedPoint) {
    Camera& camera = Make({0, 10, -5}, {30, 20, 0});
    for (const Vec2& touch : {Vec2(270, 480), Vec2(12, 900), Vec2(500, 30)}) {
        const Ray ray = camera.ScreenPointToRay(touch);
        EXPECT_NEAR(Length(ray.direction), 1, 1e-4f);
        ExpectNear(camera.WorldToScreenPoint(ray.origin), Vec3(touch, camera.nearClip), 0.05f, "at the near plane");
        // Just x and y are compared here: the 40 m run along the ray, so away from the middle of
        // the screen they add less than 40 m of depth.
        const Vec3 farther = camera.WorldToScreenPoint(ray.GetPoint(40));
        EXPECT_NEAR(farther.x, touch.x, 0.05f);
        EXPECT_NEAR(farther.y, touch.y, 0.05f);
    }
    const Ray middle = camera.ScreenPointToRay({270, 480});
    ExpectNear(middle.direction, camera.GetTransform().Forward(), 1e-4f, "the middle looks ahead");
}

}  // namespace
}  // namespace Pelmora
