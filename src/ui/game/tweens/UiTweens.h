#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Pelmora {
class CanvasGroup;
class Graphic;
class SceneObject;
class Text;
}  // namespace Pelmora

// The few motions that every screen of the game is made of: fades of a group or a graphic, scales of a part, a number
// that counts to its value, and a text whose letters drop in one after the other. Durations are in seconds.
namespace Pelmora::UiTweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween ScaleTo(SceneObject& part, Vec3 scale, float duration);
Tween ScaleTo(SceneObject& part, float scale, float duration);

// Sets the scale and, where the part has one, the group alpha at once.
void Pose(SceneObject& part, Vec3 scale, float alpha);

// Counts from `from` to `to`, writing each value through `write`.
Tween Count(const Tracked& owner, std::int64_t from, std::int64_t to, float duration,
            std::function<void(std::int64_t)> write);

// Letters of `text` start at `color` with alpha 0 and twice their size; letter i then fades in and shrinks to size
// within 0.2 s, 0.015 × i s after the start. Every letter's tween carries `id`.
void LettersIn(Text& text, Color color, const std::string& id);

}  // namespace Pelmora::UiTweens
