#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Pelmora {

// Plays tweens and callbacks on one time line. A nested tween starts, and reads its start values, when the time line
// first reaches it, so a tween appended after another of the same value goes on from where that one ended.
class SequenceCore : public TweenCore {
public:
    // An ease, when one is set, bends the sequence's own time line.
    SequenceCore() { ease = Ease::Linear; }

    double Duration() const override { return length; }

    // Each returns false, and changes nothing, for a tween that cannot be nested: gone, already running, or already
    // in a sequence.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double time, const std::shared_ptr<TweenCore>& tween);

    void AppendInterval(double seconds) { length += seconds; }
    void InsertCallback(double time, Action callback);

    bool Contains(const TweenCore& tween) const;

protected:
    void Apply(double time) override;
    void Rewind() override;
    void Begin() override { MarkLoopStart(); }
    void Increment() override;
    void MarkLoopStart() override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or else
        Action callback;
    };

    bool CanNest(const std::shared_ptr<TweenCore>& tween) const;
    void Place(double start, std::shared_ptr<TweenCore> tween, Action callback);
    void ApplyForward(double time);
    void ApplyBackward(double time);

    // In order of their start; those that start together in the order they were added.
    std::vector<Item> items;
    double length = 0;
    double lastStart = 0;  // where the last added tween starts, for Join
    double lastTime = -1;  // where the time line was last put; before its start at first
};

}  // namespace Pelmora
