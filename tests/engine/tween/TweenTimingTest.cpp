/*
 * Checks how a tween's value follows time: delays, relative and reversed ends, loops, clocks and
 * time scales. The tests start tweens, run a known number of seconds and compare values that can
 * be worked out by hand, since the ease is linear. RunSeconds counts unscaled time, so a slowed
 * game shows up as smaller steps.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Time.h"

namespace Pelmora {
namespace {

// The delay comes on top of the duration: 0.5 + 1 seconds end at frame 90, and the value is half
// way at 1 second, not at 0.5.
TEST_F(TweenTest, RunsForItsDurationAfterItsDelay) {
    Linear(box, 10, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    RunSeconds(0.5f);
    EXPECT_NEAR(box.value, 0, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_NEAR(box.value, 5, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(box.value, 10);
    // Frames are counted in sixtieths: the tween was made before frame 1.
    EXPECT_EQ(notes, (std::vector<std::string>{"start@30", "complete@90", "kill@90"}));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    box.value = 2;
    // A relative end is added to the value at the start: 2 + 3 = 5.
    Linear(box, 3, 1).SetRelative();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(box.value, 5);

    // From swaps the ends: the box goes from the given 0 back to the 5 it held before.
    Linear(box, 0, 1).From();
    EXPECT_FLOAT_EQ(box.value, 0) << "jumps to the given value at once";
    RunSeconds(0.5f);
    EXPECT_NEAR(box.value, 2.5f, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(box.value, 5);
}

// At the moment one loop ends and the next begins, Restart already shows the new loop's 0, and
// only the last loop stays at 10. Yoyo turns back there, and Incremental starts the next loop from
// the value reached, adding 10 each time.
TEST_F(TweenTest, LoopsOfEachType) {
    const struct {
        LoopType type;
        float at[6];  // after each half second: in the first loop, at its end, ... up to the end of the third
    } cases[] = {
        {LoopType::Restart, {5, 0, 5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
    };
    for (const auto& c : cases) {
        Box looped;
        int steps = 0;
        Linear(looped, 10, 1).SetLoops(3, c.type).OnStepComplete([&steps] { ++steps; });
        for (int half = 0; half < 6; ++half) {
            RunSeconds(0.5f);
            EXPECT_NEAR(looped.value, c.at[half], 1e-3f) << NameOf(c.type) << " after " << half + 1 << " halves";
        }
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

TEST_F(TweenTest, EndlessLoopsGoOnUntilKilled) {
    const Tween tween = Linear(box, 10, 1).SetLoops(-1, LoopType::Yoyo);
    // Ten whole loops leave the eleventh, which runs forward like the first, half way at 5.
    RunSeconds(10.5f);
    EXPECT_NEAR(box.value, 5, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(box.value, 10) << "completes at the end of the loop it is in";
}

// The scales multiply. In the first 0.5 seconds, scaled gains 0.5 * 0.1 = 0.05 and quickened 0.5 *
// 0.1 * 10 = 0.5, while the real clock skips the game's 0.1.
TEST_F(TweenTest, OwnTimeScaleAndRealTimeUnderASlowGame) {
    Time::SetScale(0.1f);
    Box scaled, quickened, real;
    Linear(scaled, 1, 1);
    Linear(quickened, 1, 1).SetTimeScale(10);
    Linear(real, 1, 1).SetClock(TweenClock::Real);
    RunSeconds(0.5f);
    EXPECT_NEAR(scaled.value, 0.05f, 1e-4f);
    EXPECT_NEAR(quickened.value, 0.5f, 1e-4f);
    EXPECT_NEAR(real.value, 0.5f, 1e-4f);

    // The scale for all tweens also reaches those on the real clock: 0.25 * 2 adds 0.5 to real,
    // and 0.25 * 0.1 * 2 adds 0.05 to scaled.
    Tweens::SetTimeScale(2);
    RunSeconds(0.25f);
    EXPECT_NEAR(scaled.value, 0.1f, 1e-4f);
    EXPECT_NEAR(quickened.value, 1, 1e-4f);
    EXPECT_NEAR(real.value, 1, 1e-4f);
}

TEST_F(TweenTest, ValuesOfOtherTypes) {
    int count = 0;
    Color color = Colors::white;
    Tweens::Value(box, 0, 7, 1, [&count](int v) { count = v; }).SetEase(Ease::Linear);
    Tweens::Alpha(
        box, [&color] { return color; }, [&color](Color c) { color = c; }, 0, 1)
        .SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // Half of 7 is 3.5, which cutting off the fraction would turn into 3.
    EXPECT_EQ(count, 4) << "whole numbers round to the nearest";
    EXPECT_NEAR(color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(color.r, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(count, 7);
    EXPECT_FLOAT_EQ(color.a, 0);
}

}  // namespace
}  // namespace Pelmora
