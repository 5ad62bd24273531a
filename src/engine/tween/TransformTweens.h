#pragma once

#include "engine/core/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

// Tweens of what the game moves most. Positions are in world units, angles in degrees, durations in seconds.
namespace Pelmora::Tweens {

enum class RotateMode {
    Shortest,   // the shortest turn to the end rotation
    Beyond360,  // each angle runs through its own change, so 720 about y turns twice
};

Tween Move(Transform& transform, Vec3 to, float duration);
Tween MoveLocal(Transform& transform, Vec3 to, float duration);
Tween MoveLocalX(Transform& transform, float to, float duration);
Tween MoveLocalY(Transform& transform, float to, float duration);

// To Euler angles; see RotateMode.
Tween Rotate(Transform& transform, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween Rotate(Transform& transform, Quat to, float duration);
Tween RotateLocal(Transform& transform, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);

// Turns by `degrees` about world axes, adding to whatever else turns the transform meanwhile.
Tween RotateBy(Transform& transform, Vec3 degrees, float duration);

Tween Scale(Transform& transform, Vec3 to, float duration);
Tween Scale(Transform& transform, float to, float duration);

Tween AnchorPos(RectTransform& rect, Vec2 to, float duration);
Tween AnchorPosY(RectTransform& rect, float to, float duration);
Tween Size(RectTransform& rect, Vec2 to, float duration);

}  // namespace Pelmora::Tweens
