#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"

namespace Pelmora {

enum class LoopType {
    Restart,      // each loop starts again from the start
    Yoyo,         // every second loop plays backwards
    Incremental,  // each loop goes on from where the last ended, by the same change
};

// The clock that a tween runs on. Real time ignores the game's time scale, so that screens still move while the game
// is slowed or stopped.
enum class TweenClock { Scaled, Real };

// The running state of one tween or sequence, shared by the engine and the handles that the game holds. The engine
// owns it; handles only look at it. Kinds of tween say what their value is at a time; this class keeps the time.
class TweenCore {
public:
    // Sixty frames of a sixtieth add up to a hair less than a second; that still counts as the whole second.
    static constexpr double timeTolerance = 1e-6;

    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // The length of one loop, in seconds of the tween's own clock.
    virtual double Duration() const = 0;

    // Seconds from the start to the end of every loop, delay included; endless loops count once.
    double FullDuration() const { return delay + Duration() * (loops < 0 ? 1 : loops); }

    // Moves the tween by `seconds` of its clock, before its own time scale. Runs its callbacks.
    void Advance(double seconds);

    // Puts the tween at `elapsed` seconds after its delay, running the callbacks of what it passes on the way forward.
    // Going back, as a sequence does when it rewinds, runs none.
    void Goto(double elapsed);

    // Ends the tween, optionally first jumping to its end (which runs its completion).
    void Kill(bool complete);

    // Makes the end value the start: the value jumps there at once and tweens back to where it stood.
    virtual void Reverse() {}

    // Ends the tween without any callback, as when its target or owner has gone.
    void Drop() { killed = true; }

    bool IsLive() const;
    bool IsKilled() const { return killed; }
    bool IsComplete() const { return complete; }
    bool IsPlaying() const { return playing && IsLive(); }

    // Whether every object that the tween reads or writes still exists.
    bool LinksAlive() const;
    void AddLink(const Tracked& object);

    // Settings, made before the tween first runs.
    std::string id;
    const void* target = nullptr;  // what KillTweensOf and the like find it by
    EaseShape ease;
    double delay = 0;
    int loops = 1;  // -1 for endless
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    TweenClock clock = TweenClock::Scaled;
    bool playing = true;
    bool relative = false;  // the end is an amount to add to the start

    Action onStart;
    Action onUpdate;
    Action onStepComplete;  // after each loop
    Action onComplete;
    Action onKill;  // also after a normal end

    // The sequence that plays this one, if any; a nested tween is not advanced on its own.
    TweenCore* parent = nullptr;

    // Not advanced yet, so it may still be nested.
    bool fresh = true;
    // A tween made during a frame, up to its tween phase, starts in that phase and first moves in the next frame, so
    // that it ends when a wait of the same length made at the same moment would.
    std::int64_t madeInFrame = -1;

protected:
    // Once, before the value is first set: captures the start values.
    virtual void Begin() {}

    // Sets the value at `time`, 0 to Duration(), of one loop.
    virtual void Apply(double time) = 0;

    // When a loop starts over, before the first Apply of the new loop.
    virtual void Rewind() {}

    // When an incremental loop starts: move the start and the end on by one loop's change.
    virtual void Increment() {}

    // Inside a sequence, when a loop of it starts: the change of a loop is measured from here, since other tweens
    // of the sequence may change the same value.
    virtual void MarkLoopStart() {}

    // The progress of `time` within one loop, through the ease.
    float Eased(double time) const;

private:
    friend class SequenceCore;

    void Move(double elapsed);
    void ApplyWithinLoop(double time);
    void JumpToEnd();
    void Finish();

    // A callback has ended the tween or destroyed what it changes, so whatever was under way stops.
    bool Halted() const { return !IsLive() || !LinksAlive(); }
    // The same, or a callback has asked for the end.
    bool Interrupted() const { return Halted() || completeRequested; }

    std::vector<std::weak_ptr<const void>> links;
    double elapsed = 0;
    double delayElapsed = 0;
    int completedLoops = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool moving = false;             // inside Goto, where a callback may ask for the end
    bool completeRequested = false;  // by a callback, for when Goto returns
};

}  // namespace Pelmora
