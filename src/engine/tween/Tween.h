#pragma once

#include <memory>
#include <string>

#include "engine/tween/TweenCore.h"

namespace Pelmora {

class Sequence;
class SequenceCore;

namespace TweenDetail {

// What every handle offers. A handle looks at a tween without keeping it: once the tween has ended, whether by
// completing, by a kill or because its target went away, every call does nothing and every question answers false.
class HandleBase {
public:
    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const;

    void Pause() const;
    void Play() const;

    // Ends the tween; with `complete`, first jumps to its end and runs its completion. Safe from its own callbacks.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    // Seconds of one loop, or of all of them and the delay; 0 once the tween has ended.
    float Duration(bool includeLoops = true) const;

protected:
    friend class Pelmora::Sequence;

    HandleBase() = default;
    explicit HandleBase(std::weak_ptr<TweenCore> core) : core(std::move(core)) {}

    // The tween while it is live, else null.
    TweenCore* Live() const;
    std::shared_ptr<TweenCore> Core() const { return core.lock(); }

    std::weak_ptr<TweenCore> core;
};

// The settings, each returning the handle so that they chain. They are meant for a tween that has not started yet
// and, for one that a sequence plays, for the time before it joins the sequence.
template <class Self>
class Settings : public HandleBase {
public:
    Self& SetEase(EaseShape ease) {
        return Set([&](TweenCore& t) { t.ease = std::move(ease); });
    }
    Self& SetEase(Ease ease, float overshoot, float period = EaseShape::defaultPeriod) {
        return SetEase(EaseShape(ease, overshoot, period));
    }
    Self& SetEase(const Curve& curve) { return SetEase(EaseShape(curve)); }
    Self& SetDelay(float seconds) {
        return Set([&](TweenCore& t) { t.delay = seconds; });
    }

    // `count` -1 loops without end.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([&](TweenCore& t) {
            t.loops = count;
            t.loopType = type;
        });
    }

    // Ids need not be unique: the functions of Tweens that take an id reach every tween that carries it.
    Self& SetId(std::string id) {
        return Set([&](TweenCore& t) { t.id = std::move(id); });
    }

    // Multiplies the speed, on top of the global time scale of Tweens.
    Self& SetTimeScale(float scale) {
        return Set([&](TweenCore& t) { t.timeScale = scale; });
    }
    Self& SetClock(TweenClock clock) {
        return Set([&](TweenCore& t) { t.clock = clock; });
    }

    // Ends the tween quietly, without callbacks, when `object` is destroyed. For the owner of its callbacks.
    Self& SetLink(const Tracked& object) {
        return Set([&](TweenCore& t) { t.AddLink(object); });
    }

    Self& OnStart(Action action) {
        return Set([&](TweenCore& t) { t.onStart = std::move(action); });
    }
    Self& OnUpdate(Action action) {
        return Set([&](TweenCore& t) { t.onUpdate = std::move(action); });
    }
    Self& OnStepComplete(Action action) {
        return Set([&](TweenCore& t) { t.onStepComplete = std::move(action); });
    }
    Self& OnComplete(Action action) {
        return Set([&](TweenCore& t) { t.onComplete = std::move(action); });
    }

    // Runs whenever the tween ends, by a kill or after its completion, though not when its target went away.
    Self& OnKill(Action action) {
        return Set([&](TweenCore& t) { t.onKill = std::move(action); });
    }

    Self& Paused() {
        Pause();
        return static_cast<Self&>(*this);
    }

protected:
    using HandleBase::HandleBase;

    template <class Change>
    Self& Set(Change&& change) {
        if (TweenCore* tween = Live()) change(*tween);
        return static_cast<Self&>(*this);
    }
};

}  // namespace TweenDetail

// A handle to one tween; see Tweens.h for the ways to make one.
class Tween : public TweenDetail::Settings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : Settings(std::move(core)) {}

    // The end value is an amount to add to the value at the start.
    Tween& SetRelative() {
        return Set([](TweenCore& t) { t.relative = true; });
    }

    // Plays backwards from the end value to the value that stands now, which jumps to the end value at once. Call it
    // after SetRelative, if both are wanted.
    Tween& From() {
        return Set([](TweenCore& t) { t.Reverse(); });
    }
};

// A handle to a time line of tweens and callbacks. Nested tweens must not have run yet; each belongs to one sequence,
// which plays it and ignores its own clock and pausing.
class Sequence : public TweenDetail::Settings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> core) : Settings(std::move(core)) {}

    // Sequences nest like any tween.
    operator Tween() const { return Tween(core); }

    // After everything that is already on the time line.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween that was added.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the start.
    Sequence& Insert(float time, const Tween& tween);

    Sequence& AppendInterval(float seconds);

    Sequence& AppendCallback(Action callback);
    Sequence& InsertCallback(float time, Action callback);

private:
    SequenceCore* LiveSequence() const;
};

}  // namespace Pelmora
