/*
 * Runs nested tweens and callbacks from one sorted list. Append, Join and Insert let CanNest judge
 * a tween and then hand it to Place, which claims it and stretches the length. Apply compares the
 * eased time with `lastTime` to step the items forward or backward, so every step must leave
 * `lastTime` up to date.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace Pelmora {

bool SequenceCore::CanNest(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween || tween->parent || !tween->IsLive() || !tween->fresh) return false;
    // An outermost sequence has no parent and may pass the test above; nesting it in its own
    // descendant would close a cycle.
    for (const TweenCore* at = this; at; at = at->parent) {
        if (at == tween.get()) return false;
    }
    return true;
}

bool SequenceCore::Contains(const TweenCore& tween) const {
    for (const Item& item : items) {
        if (item.tween.get() == &tween) return true;
        const auto* nested = dynamic_cast<const SequenceCore*>(item.tween.get());
        if (nested && nested->Contains(tween)) return true;
    }
    return false;
}

void SequenceCore::Place(double start, std::shared_ptr<TweenCore> tween, Action callback) {
    if (tween) {
        tween->parent = this;
        // An endless tween plays once inside a sequence.
        if (tween->loops < 0) tween->loops = 1;
        // A tween that fits inside changes nothing: with length 2, one of 1 second placed at 0.5
        // leaves 2.
        length = std::max(length, start + tween->FullDuration());
        // Callbacks leave this alone, so a Join after one still lines up with the last tween.
        lastStart = start;
    } else {
        length = std::max(length, start);
    }
    const auto after = std::upper_bound(items.begin(), items.end(), start,
                                        [](double time, const Item& item) { return time < item.start; });
    items.insert(after, Item{.start = start, .tween = std::move(tween), .callback = std::move(callback)});
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (!CanNest(tween)) return false;
    Place(length, tween, {});
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (!CanNest(tween)) return false;
    Place(lastStart, tween, {});
    return true;
}

bool SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
    if (!CanNest(tween)) return false;
    Place(time, tween, {});
    return true;
}

void SequenceCore::InsertCallback(double time, Action callback) {
    Place(time, nullptr, std::move(callback));
}

void SequenceCore::Apply(double linearTime) {
    const double time = Eased(linearTime) * length;
    if (time >= lastTime) {
        ApplyForward(time);
    } else {
        ApplyBackward(time);
    }
}

void SequenceCore::ApplyForward(double time) {
    // This is -1 before the first step, so a callback at 0 lies after it and fires.
    const double from = lastTime;
    lastTime = time;
    for (const Item& item : items) {
        if (item.start > time + timeTolerance) break;
        if (item.tween) {
            TweenCore& tween = *item.tween;
            // Tweens that ended before this step stay as they are; those still in their delay wait.
            const double inner = std::min(time - item.start, tween.FullDuration()) - tween.delay;
            // A tween from 1 to 3 is skipped in a step from 3.5 to 4, but a step from 2.9 to 4
            // still puts it at its end.
            const bool endedBefore = item.start + tween.FullDuration() + timeTolerance <= from;
            if (!endedBefore && (inner + timeTolerance >= 0 || tween.started)) tween.Goto(std::max(inner, 0.0));
        } else if (item.start > from + timeTolerance) {
            InvokeIfSet(item.callback);
        }
        if (Halted()) return;
    }
}

void SequenceCore::ApplyBackward(double time) {
    lastTime = time;
    // Last to first, so that when two tweens drive the same value the earlier one writes last and
    // its value stands. Callbacks do not fire on the way back.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->tween || !item->tween->started) continue;
        const double local = std::clamp(time - item->start, 0.0, item->tween->FullDuration());
        item->tween->Goto(local - item->tween->delay);
    }
}

void SequenceCore::Rewind() {
    ApplyBackward(0);
    // Must follow ApplyBackward, which leaves 0 here; callbacks at 0 would then not fire again.
    lastTime = -1;
}

void SequenceCore::Increment() {
    for (const Item& item : items) {
        // A tween that has not started reads its start value later, so it needs no shift.
        if (item.tween && item.tween->started) item.tween->Increment();
    }
    // Comes last because PropertyTween measures its step from the old mark; marking first would
    // make that step 0.
    MarkLoopStart();
}

void SequenceCore::MarkLoopStart() {
    for (const Item& item : items) {
        if (item.tween) item.tween->MarkLoopStart();
    }
}

}  // namespace Pelmora
