#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class CanvasGroup;
class Image;
class ParticleSystem;
class SceneObject;
class Slider;
class Text;
class UIScreenResult;

// The result screen's motions: the panel pops in over a dimmed game, the coins count up one amount after the other,
// the share of the jump fills, and the continue button arrives.
class UITweensResult : public Component {
public:
    static constexpr float countPause = 0.5f;  // s before the amounts count
    static constexpr float countStep = 0.25f;  // s for each amount

    Ref<UIScreenResult> panelController;
    Ref<Image> imageBackgroundDimmer;
    Ref<SceneObject> rtContent;
    Ref<CanvasGroup> cgContent;
    Ref<CanvasGroup> cgNewBestJumpRecord;
    Ref<CanvasGroup> cgButtonContinueStandard;
    Ref<Text> textContinueStandardAlone;
    Ref<CanvasGroup> cgButtonContinueStandardAlone;
    Ref<Text> textVcCoinsBonus, textVcCoinsTotal, textVcCoinsBestJump;
    Ref<Slider> progressBarLevel;
    Ref<ParticleSystem> psCirclesBurstLooped;

    void Bind(Fields& fields) override;

    void AnimateIn(bool ignoreAnimations);
    void AnimateOut(bool ignoreAnimations);
    void AnimateInFinished();
    void AnimateOutFinished();

protected:
    void OnCreate() override;

private:
    void Prepare(bool ignoreAnimations);
    void CountUp();
    void ShowContinue(CanvasGroup& button, Text* caption, float delay);
};

}  // namespace Pelmora
