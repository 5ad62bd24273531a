/*
 * Checks tweens that move, turn, scale and shake transforms in a scene, and the path that one of
 * them follows. Most tests create scene objects, start tweens on them, run frames and compare the
 * transform with the expected pose. Rotations are compared through the directions they give,
 * Forward and Up, rather than through angles. CatmullRomPath is also checked alone, without any
 * tween or scene.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Vibration.h"

namespace Pelmora {
namespace {

// Compares by distance, so the tolerance is a radius around the expected point and not a limit for
// each axis.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(Distance(actual, expected), 0, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TweenTest, TransformsReachTheirEnds) {
    Transform& t = SceneObject::Create("Moved").GetTransform();
    RectTransform& rect = SceneObject::CreateRect("Panel").GetRect();
    Tweens::Move(t, {1, 2, 3}, 0.5f);
    Tweens::Scale(t, 2, 0.5f);
    Tweens::RotateLocal(t, {0, 0, -90}, 0.5f);
    Tweens::AnchorPosY(rect, 59, 0.5f);
    Tweens::Size(rect, {300, 40}, 0.5f);
    RunSeconds(0.5f);
    ExpectNear(t.Position(), {1, 2, 3});
    ExpectNear(t.LocalScale(), Vec3(2));
    // A turn about z leaves Forward alone; by -90 degrees it carries Up, (0, 1, 0), over to (1, 0,
    // 0).
    ExpectNear(t.Forward(), Axis::forward);
    ExpectNear(t.Up(), Axis::right);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 59);
    EXPECT_NEAR(rect.Size().x, 300, 1e-3f);
}

TEST_F(TweenTest, RotationsTurnTheShortestWayOrBeyondAFullTurn) {
    Transform& shortest = SceneObject::Create("Shortest").GetTransform();
    Transform& beyond = SceneObject::Create("Beyond").GetTransform();
    Transform& added = SceneObject::Create("Added").GetTransform();
    Tweens::Rotate(shortest, {0, 270, 0}, 1).SetEase(Ease::Linear);
    Tweens::RotateLocal(beyond, {0, 540, 0}, 1, Tweens::RotateMode::Beyond360).SetEase(Ease::Linear).SetRelative();
    // Two tweens turn the same transform at once, so each must add its own change since the last
    // frame; setting a whole rotation would wipe out the other's share.
    Tweens::RotateBy(added, {0, 0, 360}, 1).SetEase(Ease::Linear).SetLoops(2);
    Tweens::RotateBy(added, {0, 0, 90}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // 270 the short way is 90 back: half way is at -45.
    ExpectNear(shortest.Forward(), Normalized({-1, 0, 1}));
    // Half of 540 is 270, where the shortest way to 540 would be at 90.
    ExpectNear(beyond.Forward(), -Axis::right);
    // Half of each turn, added: 180 and 45.
    ExpectNear(added.Up(), AngleAxis(225, Axis::forward) * Axis::up);
    RunSeconds(1.5f);
    // Two whole turns and a quarter.
    ExpectNear(added.Up(), -Axis::right);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyStartedOrWereMoved) {
    Transform& t = SceneObject::Create("Shaken").GetTransform();
    t.SetLocalPosition({1, 2, 3});
    // Carried along by a step each frame, as a chasing camera is.
    Transform& carried = SceneObject::Create("Carried").GetTransform();
    // The shake may only add and take back its own offset. If it wrote a position relative to its
    // start, it would undo the forward steps, and the end at z = 30 after 30 steps would be
    // missed.
    Tweens::ShakePosition(carried, Vec3(1), 0.5f);
    Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.5f, {.vibrato = 6, .elasticity = 3}).SetEase(Ease::OutBack);
    Tweens::ShakePosition(t, {0.2f, 0.2f, 0.5f}, 0.4f);
    Tweens::ShakeRotation(t, {0.15f, 0.15f, 1}, 0.4f, {.fadeOut = false});
    float largestMove = 0;
    float largestScale = 0;
    // Thirty frames are the 0.5 seconds of the longest tweens here, so the checks after the loop
    // see each one ended.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        carried.SetLocalPosition(carried.LocalPosition() + Axis::forward);
        largestMove = std::max(largestMove, Distance(t.LocalPosition(), {1, 2, 3}));
        largestScale = std::max(largestScale, t.LocalScale().x - 1);
        // A shake may not leave its strength behind: the length of (0.2, 0.2, 0.5) is about 0.574.
        EXPECT_LE(largestMove, Length(Vec3(0.2f, 0.2f, 0.5f)) + 1e-4f);
    }
    // Without these lower bounds, tweens that did nothing at all would pass, as the pose at the
    // end equals the one at the start.
    EXPECT_GT(largestMove, 0.05f);
    EXPECT_GT(largestScale, 0.05f);
    ExpectNear(t.LocalPosition(), {1, 2, 3}, 1e-5f);
    ExpectNear(t.LocalScale(), Vec3(1), 1e-5f);
    ExpectNear(t.Forward(), Axis::forward, 1e-5f);
    ExpectNear(carried.LocalPosition(), {0, 0, 30}, 1e-5f);
}

TEST(CatmullRomPathTest, PassesThroughItsPointsAtAnEvenSpeed) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 2, 0}, {3, 2, 4}, {3, 2, 4}, {6, -1, 5}};
    const CatmullRomPath path(points, 10);
    EXPECT_EQ(path.Points().size(), 4u) << "the repeated point is left out";
    ExpectNear(path.At(0), points.front());
    ExpectNear(path.At(1), points.back());
    // The chords between the points add up to about 11.07, so neighbouring samples lie roughly
    // 0.006 apart, and a point that the path passes through has a sample well within 0.01.
    for (const Vec3& point : points) {
        float nearest = 1e9f;
        for (int i = 0; i <= 2000; ++i) nearest = std::min(nearest, Distance(path.At(float(i) / 2000), point));
        EXPECT_LT(nearest, 0.01f);
    }
    // Even within a tenth: the pieces are straight, and a sharp bend is shorter as a chord.
    const float step = path.Length() / 100;
    // At takes a share of the path's length. Were it a share of the pieces instead, the steps
    // would differ widely, since the first chord is about 2.24 long and the second 4.47.
    for (int i = 0; i < 100; ++i) {
        EXPECT_NEAR(Distance(path.At(float(i) / 100), path.At(float(i + 1) / 100)), step, step * 0.1f);
    }
}

TEST_F(TweenTest, PathTweenMovesAlongThePathAndLooksAtItsTarget) {
    Transform& camera = SceneObject::Create("Camera").GetTransform();
    Transform& focus = SceneObject::Create("Focus").GetTransform();
    focus.SetPosition({0, 0, 100});
    const std::vector<Vec3> points{{0, 0, 0}, {4, 1, 2}, {8, 0, 6}};
    Tweens::Path(camera, points, 3, {.resolution = 10, .lookAt = focus}).SetEase(Ease::InOutSine);
    RunSeconds(1.5f);
    // The tolerance allows about 0.8 degrees. A camera that kept facing along z would give a dot
    // product near 0.999 here and fail.
    EXPECT_NEAR(Dot(camera.Forward(), Normalized(focus.Position() - camera.Position())), 1, 1e-4f);
    RunSeconds(1.5f);
    ExpectNear(camera.Position(), points.back());
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensQuietly) {
    SceneObject& object = SceneObject::Create("Doomed");
    Transform& t = object.GetTransform();
    Tweens::Move(t, {5, 0, 0}, 1).OnKill(Note("kill"));
    Tweens::NewSequence().Append(Tweens::Scale(t, 3, 1)).Append(Linear(box, 1, 1));
    // The object is destroyed from inside the update of one of its own tweens. That tween has to
    // end with it, since another call would use the destroyed object.
    Tweens::Scale(t, 2, 1).OnUpdate([&object] { object.Destroy(); });
    RunFrames(3);
    EXPECT_EQ(Tweens::Count(), 1) << "the sequence goes on without its first tween";
    // Covers the sequence's two seconds, so its second tween reaches its end although the first
    // lost its target.
    RunSeconds(2);
    EXPECT_TRUE(notes.empty());
    EXPECT_FLOAT_EQ(box.value, 1);
}

}  // namespace
}  // namespace Pelmora
