/*
 * Runs the tweens that stand on their own and offers functions that make and find them. One
 * TweenSystem, held by Runtime, has the owning list and the global time scale. Start and
 * NewSequence put a tween into the list and return a weak handle; each Tweens phase then advances
 * the list, kills what has completed and erases what has ended or joined a sequence. Operations by
 * id or target go through Find, which returns a snapshot of the matches.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceCore.h"

namespace Pelmora {
namespace {

// Owns every tween that is not nested in a sequence, and moves them on once a frame.
class TweenSystem : public System {
public:
    void Run(FramePhase phase) override {
        if (phase != FramePhase::Tweens) return;
        const double scaled = double(Time::Delta()) * timeScale;
        const double real = double(Time::RealDelta()) * timeScale;
        // Tweens made by callbacks during this loop join its end and start in this same frame.
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            // Callbacks may add tweens and so reallocate the list; the copy keeps this one alive,
            // and the index stays valid.
            const std::shared_ptr<TweenCore> tween = tweens[i];
            if (tween->parent || tween->IsKilled()) continue;
            // Goto would ignore such a tween, but only Drop marks it for the erase below.
            if (!tween->LinksAlive()) {
                tween->Drop();
                continue;
            }
            tween->fresh = false;
            const bool madeNow = tween->madeInFrame == Time::FrameCount();
            // A step of 0 still begins an unpaused tween that has no delay, so its start values
            // are captured and onStart runs now.
            tween->Advance(madeNow ? 0 : tween->clock == TweenClock::Real ? real : scaled);
            if (tween->IsComplete()) tween->Kill(false);
        }
        std::erase_if(tweens, [](const auto& tween) { return tween->parent || tween->IsKilled(); });
    }

    void Shutdown() override { tweens.clear(); }

    std::weak_ptr<TweenCore> Add(std::shared_ptr<TweenCore> tween) {
        tween->madeInFrame = Time::FrameCount();
        tweens.push_back(tween);
        return tween;
    }

    // The tweens that an id or target operation reaches. Copies, so that callbacks may change the list.
    template <class Match>
    std::vector<std::shared_ptr<TweenCore>> Find(Match&& match) const {
        std::vector<std::shared_ptr<TweenCore>> found;
        for (const auto& tween : tweens) {
            // The link check also keeps a new object from matching tweens of a destroyed one that
            // had the same address.
            if (!tween->parent && tween->IsLive() && tween->LinksAlive() && match(*tween)) found.push_back(tween);
        }
        return found;
    }

    std::vector<std::shared_ptr<TweenCore>> tweens;
    double timeScale = 1;
};

TweenSystem& Engine() {
    return Runtime::Get<TweenSystem>();
}

auto WithId(std::string_view id) {
    return [id](const TweenCore& tween) { return tween.id == id; };
}
auto Of(const Tracked& target) {
    // Compares addresses of the Tracked part, the form in which Start and NewSequence store them.
    return [key = static_cast<const void*>(&target)](const TweenCore& tween) { return tween.target == key; };
}

template <class Match, class Operation>
int ForEach(Match&& match, Operation&& operation) {
    const auto found = Engine().Find(match);
    // Callbacks of an earlier operation may already have ended a later tween; it still counts, and
    // Kill then does nothing to it.
    for (const auto& tween : found) operation(*tween);
    return int(found.size());
}

}  // namespace

namespace Tweens {

Tween Start(std::shared_ptr<TweenCore> tween, const Tracked& target) {
    tween->target = &target;
    tween->AddLink(target);
    return Tween(Engine().Add(std::move(tween)));
}

Tween Alpha(const Tracked& target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
            float duration) {
    return To(
        target, [getter] { return getter().a; },
        [getter, setter = std::move(setter)](float a) { setter(getter().WithAlpha(a)); }, alpha, duration);
}

Sequence NewSequence(const Tracked* owner) {
    auto sequence = std::make_shared<SequenceCore>();
    // Without an owner the sequence has neither target nor link, so no operation by target finds
    // it.
    if (owner) {
        sequence->target = owner;
        sequence->AddLink(*owner);
    }
    return Sequence(Engine().Add(std::move(sequence)));
}

int Kill(std::string_view id, bool complete) {
    return ForEach(WithId(id), [complete](TweenCore& tween) { tween.Kill(complete); });
}
int KillTweensOf(const Tracked& target, bool complete) {
    return ForEach(Of(target), [complete](TweenCore& tween) { tween.Kill(complete); });
}
int Pause(std::string_view id) {
    return ForEach(WithId(id), [](TweenCore& tween) { tween.playing = false; });
}
int Play(std::string_view id) {
    return ForEach(WithId(id), [](TweenCore& tween) { tween.playing = true; });
}
int PauseTweensOf(const Tracked& target) {
    return ForEach(Of(target), [](TweenCore& tween) { tween.playing = false; });
}
int PlayTweensOf(const Tracked& target) {
    return ForEach(Of(target), [](TweenCore& tween) { tween.playing = true; });
}

bool IsTweening(std::string_view id) {
    return !Engine().Find(WithId(id)).empty();
}
bool IsTweeningOf(const Tracked& target) {
    return !Engine().Find(Of(target)).empty();
}

int Count() {
    return int(Engine().Find([](const TweenCore&) { return true; }).size());
}

float TimeScale() {
    return float(Engine().timeScale);
}
void SetTimeScale(float scale) {
    // Run reads the scale once per phase, so a change made by a tween's callback counts from the
    // next frame. 0 halts both clocks, delays included.
    Engine().timeScale = scale;
}

}  // namespace Tweens
}  // namespace Pelmora
