#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Gradient;
}

namespace Pelmora::TamblinUi {

// A gradient that slowly turns and swaps its colours back and forth. Disabling any gradient tweener stops them all.
class UIGradientTweener : public Component {
public:
    Ref<Gradient> gradient;  // on the same object
    Color colorGradientInitial1 = Color::FromBytes(49, 146, 244);
    Color colorGradientInitial2 = Color::FromBytes(153, 45, 251);
    Color colorGradientTween1 = Color::FromBytes(49, 199, 244);
    Color colorGradientTween2 = Color::FromBytes(204, 45, 251);
    float angleInitial = 12;        // degrees
    float tweenSpeedAngle = 20;     // seconds a turn towards 320 degrees
    float tweenSpeedGradient = 25;  // seconds a swap of the colours
    bool onlyAngle = false;

    void Bind(Fields& fields) override;

    void ActivateTween();
    // Only the turn, from `angleInitial`, one step of it every `duration` seconds.
    void ActivateTweenOnlyAngle(float angleInitial, float duration);
    void SetupGradient();

protected:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace Pelmora::TamblinUi
