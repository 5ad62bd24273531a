#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"

// Makes tweens and finds them again. A tween starts playing in the frame in which it is made and moves on in every
// frame's tween phase; it holds its target weakly and ends quietly when the target is destroyed. Callbacks that use
// some other object should end with it too: give the tween SetLink(object), or make the sequence with it as owner.
//
//     Tweens::Scale(GetTransform(), 1.0f, 0.25f).SetEase(Ease::OutBack).SetId("popIn");
//     Tweens::NewSequence(this).Append(Tweens::AnchorPosY(rect, 59, 0.25f)).AppendCallback([this] { Shown(); });
namespace Pelmora::Tweens {

// A tween of anything that `target` can read and write, of the type that `getter` returns. It ends when `target` does;
// the functions may use it freely.
template <class Getter, class Setter, class T = std::invoke_result_t<Getter&>>
Tween To(const Tracked& target, Getter getter, Setter setter, std::type_identity_t<T> end, float duration);

// A tween from one value to another, handed to `setter` at every step.
template <class T>
Tween Value(const Tracked& target, T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<std::function<void(T)>> setter);

// A tween of a colour's alpha alone; the other channels are read again at every step.
Tween Alpha(const Tracked& target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
            float duration);

// Empty, to be filled before it first runs; it ends with `owner`, if one is given.
Sequence NewSequence(const Tracked* owner = nullptr);

// Each reaches the tweens that are not nested in a sequence, and returns how many it reached.
int Kill(std::string_view id, bool complete = false);
int KillTweensOf(const Tracked& target, bool complete = false);
int Pause(std::string_view id);
int Play(std::string_view id);
int PauseTweensOf(const Tracked& target);
int PlayTweensOf(const Tracked& target);

// True while a tween with the id has not ended, paused or not.
bool IsTweening(std::string_view id);
bool IsTweeningOf(const Tracked& target);

// Tweens that have not ended, nested ones not counted.
int Count();

// Multiplies the speed of every tween, on either clock.
float TimeScale();
void SetTimeScale(float scale);

// Hands a tween that was just made to the engine, which owns it from now on.
Tween Start(std::shared_ptr<TweenCore> tween, const Tracked& target);

template <class Getter, class Setter, class T>
Tween To(const Tracked& target, Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
    return Start(std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), end, duration), target);
}

template <class T>
Tween Value(const Tracked& target, T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<std::function<void(T)>> setter) {
    auto tween = std::make_shared<PropertyTween<T>>([from] { return from; }, std::move(setter), to, duration);
    return Start(std::move(tween), target);
}

}  // namespace Pelmora::Tweens
