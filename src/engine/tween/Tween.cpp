#include "engine/tween/Tween.h"

#include "engine/tween/SequenceCore.h"

namespace Pelmora {
namespace TweenDetail {

TweenCore* HandleBase::Live() const {
    const auto tween = core.lock();
    return tween && tween->IsLive() && tween->LinksAlive() ? tween.get() : nullptr;
}

bool HandleBase::IsPlaying() const {
    const TweenCore* tween = Live();
    return tween && tween->IsPlaying();
}

bool HandleBase::IsComplete() const {
    const auto tween = core.lock();
    return tween && tween->IsComplete();
}

void HandleBase::Pause() const {
    if (TweenCore* tween = Live()) tween->playing = false;
}

void HandleBase::Play() const {
    if (TweenCore* tween = Live()) tween->playing = true;
}

void HandleBase::Kill(bool complete) const {
    // Held here, so that the tween outlives callbacks that drop the engine's hold on it.
    if (const auto tween = core.lock(); tween && tween->IsLive()) tween->Kill(complete);
}

float HandleBase::Duration(bool includeLoops) const {
    const TweenCore* tween = Live();
    if (!tween) return 0;
    return float(includeLoops ? tween->FullDuration() : tween->Duration());
}

}  // namespace TweenDetail

SequenceCore* Sequence::LiveSequence() const {
    return static_cast<SequenceCore*>(Live());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* sequence = LiveSequence()) sequence->Append(tween.Core());
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* sequence = LiveSequence()) sequence->Join(tween.Core());
    return *this;
}
Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (SequenceCore* sequence = LiveSequence()) sequence->Insert(time, tween.Core());
    return *this;
}
Sequence& Sequence::Prepend(const Tween& tween) {
    if (SequenceCore* sequence = LiveSequence()) sequence->Prepend(tween.Core());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = LiveSequence()) sequence->AppendInterval(seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* sequence = LiveSequence()) sequence->PrependInterval(seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(Action callback) {
    if (SequenceCore* sequence = LiveSequence()) sequence->InsertCallback(sequence->Duration(), std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float time, Action callback) {
    if (SequenceCore* sequence = LiveSequence()) sequence->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace Pelmora
