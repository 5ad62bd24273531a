#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class CanvasGroup;
class Gradient;
class Transform;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

// Draws the eye to a button: its gradient background shimmers, and a badge over it pops in and pulses.
class UIButtonNotification : public Component {
public:
    Ref<Transform> containerIndicator;  // the badge
    Ref<Transform> containerIndicatorTweenTarget;
    Ref<Transform> containerIndicatorTweenTargetLoop;
    Ref<CanvasGroup> canvasGroupIndicator;
    Ref<Gradient> gradientEffect;
    // Colours given from outside rather than taken from the gradient.
    bool useGradientColorFromRemoteParameter = false;
    Color colorGradientLinear1, colorGradientLinear2;
    Color colorGradientLinear1Disabled, colorGradientLinear2Disabled;
    bool gradientColorsIsSet = false;
    bool isPrepared = false;

    void Bind(Fields& fields) override;

    // Starts the effect; nothing while it runs or fades out.
    void Activate(bool changeBackground, bool useIndicator, bool tweenBackground, bool tweenIndicator,
                  bool withoutAlpha);
    // Fades the effect out and greys the gradient.
    void Deactivate();

protected:
    void OnCreate() override { Prepare(); }
    void OnFirstFrame() override;

private:
    void Prepare();
    void SetGradientColor();
    void StartBackgroundLoop();
    void StartIndicatorLoop();
    void KillEffect();
    std::string EffectId() const;
    std::string KillId() const;
};

}  // namespace Pelmora::TamblinUi
