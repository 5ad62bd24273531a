#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/game/tutorial/TutorialStep.h"

namespace Pelmora {

class CanvasGroup;
class Image;
class SceneObject;
class Text;

// The tutorial's overlay: a dimmed screen with the step's picture and caption, or every step at once. It fades on real
// time, so that it moves while the game is slowed, and holds the touch blocker only while it fades.
class UITutorial : public Component {
public:
    using TutorialStep = Tutorial::TutorialStep;

    Ref<CanvasGroup> cgScreen;
    Ref<Image> imageBackgroundDimmer;
    Ref<Text> textTutorialStep;
    Ref<SceneObject> goContainerTutorialStepAddSpeed, goContainerTutorialStepReleaseFinger, goContainerTutorialStepDive,
        goContainerTutorialStepFly;
    Ref<SceneObject> goContainerOneScreen;  // every step's picture and caption together

    TutorialStep visibleTutorialStep = TutorialStep::None;  // cleared when the overlay has gone
    std::function<void()> actionOnCompleteTutorialHide;

    void Bind(Fields& fields) override;

    void Show(TutorialStep step);
    void ShowOneScreen();
    // Fades out; then runs `actionOnComplete`.
    void Hide(std::function<void()> actionOnComplete);
    // Gone in this frame, without running the kept action.
    void HideAtOnce();
    bool IsShown() const;

    void TweenInBackgroundDimmer();
    void TweenOutBackgroundDimmer();

private:
    void Prepare();
    void FadeIn();
    SceneObject* ContainerOf(TutorialStep step) const;
    void BlockTouches();
    void ReleaseTouches();

    bool blocking = false;  // this overlay holds the touch blocker
};

}  // namespace Pelmora
