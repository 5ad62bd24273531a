#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/run/QteResult.h"

namespace Pelmora {

class CanvasGroup;
class Image;
class ParticleSystem;
class SceneObject;
class Text;

// The hold ring of the game screen. It shows while the player's car crosses the dive window: the ring fills as the
// car nears the perfect dive point, "get ready" turns to "hold" at 80 %, and the grade of the press shows as the ring
// fades. Without a press the ring pulses at the perfect point until the dive counts as late.
class HoldIndicatorController : public Component {
public:
    enum class State { Inactive = 0, Ready = 1, Hold = 2, Result = 3 };

    State currentState = State::Inactive;
    ColorGradient indicatorGradient;  // the ring's colour by fill
    bool revertGradient = false;      // read the gradient at the fill rather than at 1 - fill
    Ref<Image> piBorder;              // the ring, filled radially
    Ref<Image> piInside;              // the disc inside it
    Ref<SceneObject> containerIndicatorMain;
    Ref<CanvasGroup> cgIndicatorMain;
    Ref<Text> textInstructionGetReady;
    Ref<Text> textInstructionHold;
    Ref<SceneObject> containerResult;
    Ref<CanvasGroup> cgResult;
    Ref<Text> textResult;
    Ref<ParticleSystem> psCirclesLoopHold;
    Ref<ParticleSystem> psCirclesBurstResultFast;
    Ref<ParticleSystem> psCirclesBurstResultGood;
    Ref<ParticleSystem> psCirclesBurstResultPerfect;
    Ref<ParticleSystem> psCirclesBurstResultLate;
    bool instructionHold = false;  // the hold instruction shows

    float IndicatorFill() const { return indicatorFill; }
    // Draws the ring at `fill`, 0 to 1, and moves the instructions on.
    void SetIndicatorFill(float fill);

    // The dive window opened, and the dive was graded.
    void Show();
    void Result(QteResult grade);

    void Prepare();
    void Reset();
    void Hide();
    void ShowResult();
    void InitiateHold();
    void PreInitiateHold();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    Color GradientAt(float fill) const;
    void SwapToHoldInstruction();
    void RevealGetReady();

    float indicatorFill = 0;
};

}  // namespace Pelmora
