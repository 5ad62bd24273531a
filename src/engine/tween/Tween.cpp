/*
 * Lets game code steer tweens through handles that do not keep them alive. Nearly every call first
 * asks Live for the core and does nothing, or returns a neutral value, when there is none. The
 * Sequence methods return the handle itself either way, so a chain of calls can go on after the
 * sequence has ended.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Console.h"
#include "engine/tween/SequenceCore.h"

namespace Pelmora {
namespace {

// A tween that cannot join a sequence would otherwise play on its own, at the wrong time, without a word.
void Nest(bool nested) {
    if (!nested) Console::Warning("A tween that has run, has ended or is in a sequence cannot join a sequence");
}

}  // namespace
namespace TweenDetail {

TweenCore* HandleBase::Live() const {
    const auto tween = core.lock();
    // The lock ends on return, so the pointer is for use at once and must not be stored.
    return tween && tween->IsLive() && tween->LinksAlive() ? tween.get() : nullptr;
}

bool HandleBase::IsPlaying() const {
    const TweenCore* tween = Live();
    return tween && tween->IsPlaying();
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
    // A result of 0 can thus also mean that the tween is gone.
    if (!tween) return 0;
    return float(includeLoops ? tween->FullDuration() : tween->Duration());
}

}  // namespace TweenDetail

SequenceCore* Sequence::LiveSequence() const {
    // Unchecked, so a Sequence must only ever hold a SequenceCore; null stays null.
    return static_cast<SequenceCore*>(Live());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* sequence = LiveSequence()) Nest(sequence->Append(tween.Core()));
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* sequence = LiveSequence()) Nest(sequence->Join(tween.Core()));
    return *this;
}
Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (SequenceCore* sequence = LiveSequence()) Nest(sequence->Insert(time, tween.Core()));
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = LiveSequence()) sequence->AppendInterval(seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(Action callback) {
    // With length 2 the callback sits at 2. A tween appended next starts there too, but comes
    // after it in the list.
    if (SequenceCore* sequence = LiveSequence()) sequence->InsertCallback(sequence->Duration(), std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float time, Action callback) {
    if (SequenceCore* sequence = LiveSequence()) sequence->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace Pelmora
