/*
 * Keeps a tween's time and turns each step of it into values and callbacks. Advance spends the
 * delay and passes the rest to Goto, which refuses re-entry and lets Move walk loop by loop up to
 * the target, setting the value through the virtual Apply. Callbacks may end the tween, so Move
 * checks for that before it goes on to another loop. A completion asked for by a callback waits in
 * completeRequested until the last loop meets it or Move returns.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Pelmora {

bool TweenCore::IsLive() const {
    // A killed ancestor ends this tween too, while completion counts for this one alone.
    for (const TweenCore* at = this; at; at = at->parent) {
        if (at->killed) return false;
    }
    return !complete;
}

bool TweenCore::LinksAlive() const {
    return std::none_of(links.begin(), links.end(), [](const auto& life) { return life.expired(); });
}

void TweenCore::AddLink(const Tracked& object) {
    links.push_back(object.Lifetime());
}

float TweenCore::Eased(double time) const {
    const double duration = Duration();
    return ease.Evaluate(duration > 0 ? float(time / duration) : 1.0f);
}

void TweenCore::Advance(double seconds) {
    if (!IsPlaying()) return;
    seconds *= timeScale;
    if (delayElapsed < delay) {
        delayElapsed += seconds;
        if (delayElapsed + timeTolerance < delay) return;
        // The step that ends the delay plays its surplus: a delay of 0.5 with 0.4 waited and a
        // step of 0.25 leaves 0.15 to move.
        seconds = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    Goto(elapsed + seconds);
}

void TweenCore::Goto(double target) {
    if (killed || moving || !LinksAlive()) return;
    moving = true;
    Move(target);
    moving = false;
    if (std::exchange(completeRequested, false)) Kill(true);
}

void TweenCore::Move(double target) {
    if (!started) {
        started = true;
        Begin();
        InvokeIfSet(onStart);
        if (Interrupted()) return;
    }

    const double duration = Duration();
    const bool endless = loops < 0;
    if (!endless) target = std::min(target, duration * loops);
    target = std::max(target, 0.0);

    if (target < elapsed) {
        // Going back runs no callbacks and leaves any incremental shift as it is.
        complete = false;
        const int lastLoop = endless ? std::numeric_limits<int>::max() : loops - 1;
        completedLoops = duration > 0 ? std::min(int(std::floor(target / duration)), lastLoop) : 0;
        elapsed = target;
        ApplyWithinLoop(target - completedLoops * duration);
        return;
    }

    elapsed = target;
    while (!complete) {
        const double loopEnd = (completedLoops + 1) * duration;
        // With three loops of duration 1, going from 0.9 to 2.5 finishes two loops and applies 0.5
        // of the third. An endless tween of no length would never leave the while, so it stops
        // once a loop is counted.
        if (target + timeTolerance < loopEnd || (duration <= 0 && endless && completedLoops > 0)) {
            ApplyWithinLoop(std::max(0.0, target - completedLoops * duration));
            InvokeIfSet(onUpdate);
            return;
        }
        ApplyWithinLoop(duration);
        ++completedLoops;
        const bool last = !endless && completedLoops >= loops;
        InvokeIfSet(onUpdate);
        if (Halted()) return;
        InvokeIfSet(onStepComplete);
        if (Halted()) return;
        if (last) {
            // A request to complete is met here.
            completeRequested = false;
            Finish();
            return;
        }
        if (completeRequested) return;
        if (loopType == LoopType::Incremental) Increment();
        if (loopType != LoopType::Yoyo) Rewind();
    }
}

void TweenCore::ApplyWithinLoop(double time) {
    // Half a second into the second loop of a two-second yoyo, Apply gets 1.5.
    const bool backwards = loopType == LoopType::Yoyo && completedLoops % 2 == 1;
    Apply(backwards ? Duration() - time : time);
}

void TweenCore::Finish() {
    complete = true;
    InvokeIfSet(onComplete);
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !complete && LinksAlive()) {
        // Goto ignores calls made from inside itself, so the jump has to wait until it unwinds.
        if (moving) {
            completeRequested = true;
            return;
        }
        JumpToEnd();
        // A callback of the jump may have killed the tween already, and onKill must not run twice.
        if (killed) return;
    }
    killed = true;
    InvokeIfSet(onKill);
}

void TweenCore::JumpToEnd() {
    if (loops >= 0) {
        Goto(Duration() * loops);
        return;
    }
    // An endless tween completes at the end of the loop that it is in.
    Goto(elapsed);
    if (Halted()) return;
    ApplyWithinLoop(Duration());
    Finish();
}

}  // namespace Pelmora
