/*
 * Checks how a sequence lays its parts out in time, loops them and takes in other tweens. The
 * parts are mostly linear tweens of a Box, and callbacks made by Note log the frame they ran in,
 * so comparing the log checks order and timing at once.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace Pelmora {
namespace {

// The first part fills 0 to 0.5, and b, joined to it, ends earlier without shortening it. The
// interval lasts to 0.75, frame 45, and the second tween of a to 1.25, frame 75. Inserted parts
// sit at their own times, 0.1 and 1.2, and push nothing back.
TEST_F(TweenTest, SequencePlacesEachPartInTime) {
    Box a, b, c;
    // Notes count sixtieths; the first frame after the sequence was made moves it by one.
    Tweens::NewSequence()
        .Append(Linear(a, 1, 0.5f).OnStart(Note("a")))
        .Join(Linear(b, 1, 0.25f).OnStart(Note("b joins a")))
        .AppendInterval(0.25f)
        .AppendCallback(Note("after the interval"))
        .Append(Linear(a, 3, 0.5f).OnStart(Note("a again")).OnComplete(Note("a again done")))
        .Insert(0.1f, Linear(c, 1, 0.1f).OnStart(Note("c inserted")))
        .InsertCallback(1.2f, Note("callback inserted"))
        .OnComplete(Note("done"));
    RunSeconds(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"a@1", "b joins a@1", "c inserted@6", "after the interval@45",
                                               "a again@45", "callback inserted@72", "a again done@75", "done@75"}));
    EXPECT_FLOAT_EQ(a.value, 3);
    EXPECT_FLOAT_EQ(b.value, 1);
    EXPECT_FLOAT_EQ(c.value, 1);
}

// The second tween must take its start value when it begins, at 10, and not when it is appended,
// while the box is still at 0. Half way from 10 to 0 gives the 5 at 1.5 seconds.
TEST_F(TweenTest, AppendedTweensOfOneValueFollowOnFromEachOther) {
    const Sequence sequence = Tweens::NewSequence().Append(Linear(box, 10, 1)).Append(Linear(box, 0, 1));
    RunSeconds(1.5f);
    EXPECT_NEAR(box.value, 5, 1e-3f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
}

// Yoyo plays its second loop backwards, where the callback stays silent, so frame 90 is missing.
// Incremental adds each loop's gain of 5: 10, 15 and 20 at the middles, then 15 at the end.
TEST_F(TweenTest, LoopedSequences) {
    const struct {
        LoopType type;
        float at[4];  // after 0.5, 1.5, 2.5 and 3 seconds of a loop that goes to 10 and back to 5
        std::vector<std::string> notes;
    } cases[] = {
        {LoopType::Restart, {10, 10, 10, 5}, {"half@30", "half@90", "half@150"}},
        {LoopType::Yoyo, {10, 10, 10, 5}, {"half@30", "half@150"}},
        {LoopType::Incremental, {10, 15, 20, 15}, {"half@30", "half@90", "half@150"}},
    };
    for (const auto& c : cases) {
        // Moves the notes' origin to now; otherwise the second case would count on from frame 180.
        ClearNotes();
        Box looped;
        Tweens::NewSequence()
            .Append(Linear(looped, 10, 0.5f))
            .AppendCallback(Note("half"))
            .Append(Linear(looped, 5, 0.5f))
            .SetLoops(3, c.type);
        const float steps[] = {0.5f, 1, 1, 0.5f};
        for (int i = 0; i < 4; ++i) {
            RunSeconds(steps[i]);
            EXPECT_NEAR(looped.value, c.at[i], 1e-3f) << NameOf(c.type) << " at step " << i;
        }
        EXPECT_EQ(notes, c.notes) << NameOf(c.type);
    }
}

// A scale of 2 halves the times: 1.2 becomes 0.6 seconds, frame 36, and 3.2 becomes 1.6, frame 96.
TEST_F(TweenTest, OwnTimeScaleSpeedsTheWholeSequence) {
    Tweens::NewSequence().InsertCallback(1.2f, Note("two")).InsertCallback(3.2f, Note("go")).SetTimeScale(2);
    RunSeconds(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"two@36", "go@96"}));
}

TEST_F(TweenTest, NestedTweensCannotBeShared) {
    const Tween shared = Linear(box, 10, 1);
    const Sequence first = Tweens::NewSequence().Append(shared);
    // The tween that first holds is refused with a log line and adds no time; first itself is
    // still free and goes in.
    const Sequence second = Tweens::NewSequence().Append(shared).Append(first);
    EXPECT_FLOAT_EQ(second.Duration(), 1) << "the nested sequence, not the tween that the first one holds";
    EXPECT_EQ(Tweens::Count(), 1) << "only the outer sequence is counted";
    EXPECT_TRUE(Logged("cannot join a sequence"));
}

}  // namespace
}  // namespace Pelmora
