/*
 * Checks the easing curves at their ends, at their middle and with settings that change their
 * shape. The first two tests call the free Evaluate with a bare Ease, while the last goes through
 * EaseShape, which is built from an ease with a setting or from a Curve.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "engine/tween/Ease.h"

namespace Pelmora {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop needs consecutive enumerators, and an ease placed after InOutFlash would not be
    // reached. Next to 0, EXPECT_FLOAT_EQ leaves almost no room: a formula like 2^(10(t - 1))
    // gives 0.00098 at t = 0 and would fail unless it is pinned to 0.
    for (int index = 0; index <= int(Ease::InOutFlash); ++index) {
        const auto ease = Ease(index);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << NameOf(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << NameOf(ease);
        // Times outside 0..1 are held to the nearer end.
        EXPECT_FLOAT_EQ(Evaluate(ease, -0.5f), 0) << NameOf(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.5f), 1) << NameOf(ease);
    }
}

// Each Out value is 1 minus its In value, as with 0.292893 and 0.707107 for Sine, and each InOut
// ease passes through 0.5.
TEST(EaseTest, Halfway) {
    const struct {
        Ease ease;
        float half;
    } cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.292893f},     {Ease::OutSine, 0.707107f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.133975f},     {Ease::OutCirc, 0.866025f},
        {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},  {Ease::Flash, 0.5f},           {Ease::InFlash, 0.25f},
        {Ease::OutFlash, 0.75f},    {Ease::InOutFlash, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f) << NameOf(c.ease);
}

TEST(EaseTest, ShapeSettingsChangeTheWay) {
    // Three flashes: up, down, up, down, up in five equal parts.
    const EaseShape flash(Ease::Flash, 3);
    EXPECT_NEAR(flash.Evaluate(0.2f), 1, 1e-5f);
    EXPECT_NEAR(flash.Evaluate(0.4f), 0, 1e-5f);
    EXPECT_NEAR(flash.Evaluate(0.3f), 0.5f, 1e-5f);

    // No overshoot makes Back a plain cubic.
    EXPECT_NEAR(EaseShape(Ease::InBack, 0).Evaluate(0.5f), 0.125f, 1e-6f);

    // A curve used as an ease need not end at 1: this one ends at 2, and EaseShape passes that on
    // unchanged.
    Curve curve;
    curve.keys = {{.time = 0, .value = 0}, {.time = 1, .value = 2}};
    curve.SmoothTangents();
    const EaseShape fromCurve(curve);
    EXPECT_FLOAT_EQ(fromCurve.Evaluate(1), 2);
    EXPECT_NEAR(fromCurve.Evaluate(0.5f), curve.Evaluate(0.5f), 1e-6f);
}

}  // namespace
}  // namespace Pelmora
