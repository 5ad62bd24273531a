/*
 * Swings a child transform between two fixed local poses when the game manager announces a start
 * or a reset. The child is looked up on creation and the events are subscribed on enabling;
 * without a child both handlers do nothing.
 */
#include "game/effects/BarierAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/run/GameManager.h"

namespace Pelmora {
namespace {

constexpr Vec3 openAngles{0, 0, -90};  // degrees, local
constexpr Vec3 closedAngles{0, 0, 0};
constexpr float openSeconds = 3;
constexpr float closeSeconds = 2;

}  // namespace

void BarierAnimation::OnCreate() {
    const auto& children = Object().Children();
    if (!children.empty()) barrier = &children.front()->GetTransform();
}

void BarierAnimation::OnEnable() {
    // Without a game manager at this moment no event is subscribed.
    if (!GameManager::instance) return;
    Listen(GameManager::instance->onGameStarted, &BarierAnimation::OnGameStarted);
    Listen(GameManager::instance->onResetLevel, &BarierAnimation::OnResetLevel);
}

void BarierAnimation::OnGameStarted() {
    if (barrier) Tweens::RotateLocal(*barrier, openAngles, openSeconds).SetEase(Ease::OutCirc);
}

void BarierAnimation::OnResetLevel() {
    if (barrier) Tweens::RotateLocal(*barrier, closedAngles, closeSeconds).SetEase(Ease::OutCirc);
}

}  // namespace Pelmora
