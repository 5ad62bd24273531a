/*
 * Pins down the conventions of the math helpers: the sense and order of Euler angles, the range of
 * the angles that come back, and the results for degenerate input such as zero vectors, opposite
 * directions and empty ranges. Rotations are compared through the directions they produce or as
 * quaternions, because different Euler angles can describe the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace Pelmora {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, const char* label, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

// The same rotation, whichever of its two quaternions.
void ExpectSameRotation(Quat actual, Quat expected, const char* label) {
    // A quaternion and its negative turn a vector alike, and their dot product is 1 or -1, so only
    // its size counts.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f) << label;
}

TEST(MathTest, EulerAnglesFollowTheAxesOfTheWorld) {
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 forward;  // where the nose points
        Vec3 up;       // where the roof points
    };
    // Sine and cosine of 45 degrees, about 0.7071.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {"none", {0, 0, 0}, Axis::forward, Axis::up},
        {"nose down", {90, 0, 0}, {0, -1, 0}, Axis::forward},
        {"nose up", {-90, 0, 0}, {0, 1, 0}, -Axis::forward},
        {"half nose down", {45, 0, 0}, {0, -h, h}, {0, h, h}},
        {"turn right", {0, 90, 0}, Axis::right, Axis::up},
        {"turn back", {0, 180, 0}, -Axis::forward, Axis::up},
        {"roll onto the left side", {0, 0, 90}, Axis::forward, -Axis::right},
        // z first, then x, then y: the roll stays about the nose, the pitch about the turned wing.
        {"down, then right", {90, 90, 0}, {0, -1, 0}, Axis::right},
        {"roll, pitch and turn", {30, 90, 90}, {std::cos(Radians(30)), -0.5f, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        const Quat rotation = FromEuler(c.euler);
        ExpectNear(rotation * Axis::forward, c.forward, c.name);
        ExpectNear(rotation * Axis::up, c.up, c.name);
        // Forward and up together fix a rotation completely, so LookRotation must rebuild it from
        // these two.
        ExpectSameRotation(LookRotation(c.forward, c.up), rotation, c.name);
        // Back from the quaternion, in 0..360, as the same rotation.
        const Vec3 back = ToEuler(rotation);
        for (const float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0) << c.name;
            EXPECT_LT(angle, 360) << c.name;
        }
        // Compares rotations, not angles: with the nose straight up or down, turn and roll share
        // one axis and the split between them is arbitrary.
        ExpectSameRotation(FromEuler(back), rotation, c.name);
    }
}

TEST(MathTest, EulerAnglesComeBackAsTheyWent) {
    // Pitches lie in 0..90 or 270..360, the half where a rotation has one set of angles away from
    // the poles. A pitch of 100, say, could come back as 80 with turn and roll shifted by 180.
    const Vec3 table[] = {{10, 20, 30}, {350, 5, 270}, {80, 300, 1}, {270, 0, 0}, {0, 359, 0}};
    for (const Vec3& euler : table) ExpectNear(ToEuler(FromEuler(euler)), euler, "round trip", 2e-3f);
    // Whole turns are added or removed: -30 becomes 330, -90 becomes 270 and 720 becomes 0.
    ExpectNear(ToEuler(FromEuler({-30, -90, 720})), {330, 270, 0}, "wrapped", 2e-3f);
}

TEST(MathTest, LookRotationCopesWithDirectionsAlongUp) {
    ExpectSameRotation(LookRotation({0, 1, 0}), FromEuler({-90, 0, 0}), "straight up");
    // The length of the direction, here 5, has no effect.
    ExpectSameRotation(LookRotation({0, -5, 0}), FromEuler({90, 0, 0}), "straight down");
    // When up is parallel to forward it cannot settle the roll, and the result is the unturned
    // rotation.
    ExpectSameRotation(LookRotation(Axis::forward, Axis::forward), Quat(1, 0, 0, 0), "up along forward");
    ExpectSameRotation(LookRotation(Vec3(0)), Quat(1, 0, 0, 0), "no direction");
}

TEST(MathTest, VectorsMoveAndTurnByAtMostTheirStep) {
    ExpectNear(MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}, "part way");
    ExpectNear(MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}, "arrives");
    ExpectNear(Normalized(Vec3(0)), Vec3(0), "zero stays zero");
    ExpectNear(Normalized({0, 3, 4}), {0, 0.6f, 0.8f}, "unit");

    ExpectNear(RotateTowards(Axis::forward, Axis::right, Radians(90)), Axis::right, "arrives");
    // The step is in radians, and the result has unit length although the start is 5 long.
    ExpectNear(RotateTowards(Axis::forward * 5.0f, Axis::right, Radians(45)), Normalized({1, 0, 1}), "part way");
    // Between opposite directions every plane of rotation is equally short, so the test asks only
    // for a unit vector at a right angle to the start.
    const Vec3 fromOpposite = RotateTowards(Axis::forward, -Axis::forward, Radians(90));
    EXPECT_NEAR(Length(fromOpposite), 1, 1e-5f);
    EXPECT_NEAR(Dot(fromOpposite, Axis::forward), 0, 1e-5f);
}

TEST(MathTest, AnglesAndInterpolation) {
    EXPECT_FLOAT_EQ(SignedAngle(270), -90);
    EXPECT_FLOAT_EQ(SignedAngle(-190), 170);
    // Lerp clamps its fraction to 1 and stops at 4, while the unclamped form goes on to 2 + 2 *
    // 1.5 = 5.
    EXPECT_FLOAT_EQ(Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
    // An empty range would divide by zero; the answer is 0 instead.
    EXPECT_FLOAT_EQ(InverseLerp(2, 2, 3), 0);
    EXPECT_EQ(Sign(0), 1);
}

TEST(MathTest, PerlinNoiseIsSmoothAndStaysInItsRange) {
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 2000; ++i) {
        const float x = float(i) * 0.037f;
        const float y = float(i % 97) * 0.11f;
        const float value = PerlinNoise(x, y);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // A step of 0.001 may change the value by at most 0.01, which rules out jumps at the cell
        // borders.
        EXPECT_NEAR(PerlinNoise(x + 0.001f, y), value, 0.01f);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    EXPECT_GT(highest - lowest, 0.4f);  // it varies
}

}  // namespace
}  // namespace Pelmora
