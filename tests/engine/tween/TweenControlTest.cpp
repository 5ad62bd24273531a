/*
 * Checks how running tweens are killed, paused and resumed from outside, by id or by target, and
 * how they end when something they depend on goes away. Two endings are told apart throughout: a
 * kill runs OnKill, and OnComplete before it when asked to complete, while destroying the target
 * or owner runs neither. The last test does both from within callbacks, while the tweens are being
 * updated.
 */
#include <memory>

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace Pelmora {
namespace {

TEST_F(TweenTest, KillByIdWithAndWithoutCompleting) {
    const struct {
        bool complete;
        float value;
        std::vector<std::string> notes;
    } cases[] = {
        {false, 2.5f, {"kill@15"}},
        {true, 10, {"complete@15", "kill@15"}},
    };
    for (const auto& c : cases) {
        ClearNotes();
        Box a, b, other;
        Linear(a, 10, 1).SetId("shared").OnComplete(Note("complete")).OnKill(Note("kill"));
        // The id is set on the sequence, which counts as one tween; together with the tween of a,
        // that makes the 2 that Kill returns.
        Tweens::NewSequence().Append(Linear(b, 10, 1)).SetId("shared");
        Linear(other, 10, 1).SetId("other");
        RunSeconds(0.25f);
        EXPECT_TRUE(Tweens::IsTweening("shared"));
        EXPECT_EQ(Tweens::Kill("shared", c.complete), 2);
        EXPECT_FALSE(Tweens::IsTweening("shared"));
        EXPECT_EQ(Tweens::Kill("shared", c.complete), 0);
        // Runs on after the kill to show that the values stay where it left them: 2.5 after a
        // quarter of the way, or 10 when completed.
        RunSeconds(0.25f);
        EXPECT_FLOAT_EQ(a.value, c.value);
        EXPECT_FLOAT_EQ(b.value, c.value);
        EXPECT_NEAR(other.value, 5, 1e-3f) << "other ids run on";
        EXPECT_EQ(notes, c.notes);
        Tweens::Kill("other");
    }
}

TEST_F(TweenTest, PauseAndPlayByIdAndByTarget) {
    Box other;
    const Tween tween = Linear(box, 10, 1).SetId("paused");
    Linear(other, 10, 1);
    RunSeconds(0.25f);
    EXPECT_EQ(Tweens::Pause("paused"), 1);
    // This tween has no id and is found by the box it targets.
    EXPECT_EQ(Tweens::PauseTweensOf(other), 1);
    RunSeconds(0.25f);
    EXPECT_NEAR(box.value, 2.5f, 1e-3f);
    EXPECT_NEAR(other.value, 2.5f, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening("paused")) << "a paused tween has not ended";
    EXPECT_FALSE(tween.IsPlaying());

    Tweens::Play("paused");
    Tweens::PlayTweensOf(other);
    // Paused time is not caught up: 0.25 seconds before the pause and 0.25 after it give 5, not
    // 7.5.
    RunSeconds(0.25f);
    EXPECT_NEAR(box.value, 5, 1e-3f);
    EXPECT_NEAR(other.value, 5, 1e-3f);

    EXPECT_EQ(Tweens::KillTweensOf(other, true), 1);
    EXPECT_FLOAT_EQ(other.value, 10);
    EXPECT_FALSE(Tweens::IsTweeningOf(other));
    EXPECT_TRUE(Tweens::IsTweeningOf(box));
}

TEST_F(TweenTest, EndsQuietlyWhenItsTargetOrOwnerIsDestroyed) {
    auto target = std::make_unique<Box>();
    auto owner = std::make_unique<Box>();
    Linear(*target, 10, 1).OnUpdate(Note("update")).OnKill(Note("kill"));
    // This tween changes one box but is linked to another, and must end with the linked one
    // although its own target lives on.
    Linear(box, 10, 1).SetLink(*owner).OnKill(Note("kill"));
    Tweens::NewSequence(owner.get()).AppendInterval(1).OnKill(Note("kill"));
    RunSeconds(0.25f);
    // Drops the update notes so far; whatever appears later was run by a tween that should have
    // been gone.
    notes.clear();

    target.reset();
    owner.reset();
    EXPECT_EQ(Tweens::Count(), 0);
    RunSeconds(1);
    EXPECT_TRUE(notes.empty());
    EXPECT_NEAR(box.value, 2.5f, 1e-3f);
}

TEST_F(TweenTest, CallbacksMayKillTheirTweenOrDestroyItsTarget) {
    // Each callback kills or destroys, once the tween is half way; nothing must run after that.
    auto target = std::make_unique<Box>();
    // Declared before it is assigned, because the callback refers to the variable itself and needs
    // the finished handle when it runs.
    Tween self;
    self = Linear(box, 10, 1).OnUpdate([&] {
        if (box.value >= 5) self.Kill(true);
    });
    self.OnComplete(Note("complete")).OnKill(Note("kill"));

    Linear(*target, 10, 1).OnUpdate([&] {
        // The null check comes first, as the callback empties the pointer it reads.
        if (target && target->value >= 5) target.reset();
    });
    auto looped = std::make_unique<Box>();
    // The first step completes at 0.25 seconds, with two loops still to come that must not touch
    // the destroyed box.
    Linear(*looped, 10, 0.25f).SetLoops(3, LoopType::Incremental).OnStepComplete([&] { looped.reset(); });
    auto owner = std::make_unique<Box>();
    Tweens::NewSequence(owner.get())
        .InsertCallback(0.25f, [&] { owner.reset(); })
        .InsertCallback(0.25f, Note("after the owner went"));

    // Both callbacks sit at 0.5, and the first kills the sequence before the second has its turn.
    // The tween of the box would start at 0.75 and bring it to 0, so a final 10 shows that it
    // never ran.
    Tweens::NewSequence()
        .Append(Linear(box, 0, 0.25f).SetDelay(0.75f))
        .InsertCallback(0.5f, [] { Tweens::Kill("sequence"); })
        .InsertCallback(0.5f, Note("after the kill"))
        .SetId("sequence")
        .OnKill(Note("sequence kill"));

    RunSeconds(2);
    EXPECT_FLOAT_EQ(box.value, 10) << "the sequence never reached its tween";
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(looped, nullptr);
    // The destroyed target, looped box and owner leave no notes; the explicit kills do, all in
    // frame 30.
    EXPECT_EQ(notes, (std::vector<std::string>{"complete@30", "kill@30", "sequence kill@30"}));
    EXPECT_EQ(Tweens::Count(), 0);
}

}  // namespace
}  // namespace Pelmora
