#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/PanelContracts.h"
#include "ui/toolkit/PanelKinds.h"

namespace Pelmora {

class Button;
class CanvasGroup;
class Image;
class SceneObject;
class UITweensSelection;

// A screen that lays a list over the dimmed menu: the worlds and levels, or the cars. It is left by the back button,
// by a tap on the background and by the back key, all of which return to the game screen.
class UISelectionScreen : public TamblinUi::ScreenPanel {
public:
    Ref<UITweensSelection> tweensController;
    Ref<Button> buttonBackBg;  // the dimmed background
    Ref<Button> buttonBack;

    void Bind(Fields& fields) override;

    void AnimateIn(bool ignoreAnimations) override;
    void AnimateOut(bool ignoreAnimations) override;
    void OnBackKey() override { GoBack(); }
    virtual void AnimateInFinished();
    virtual void AnimateOutFinished();

    // Back to the game screen, unless the view is moving.
    void GoBack();

protected:
    explicit UISelectionScreen(TamblinUi::Screen kind) : kind(kind) {}
    void OnEnable() override;

private:
    TamblinUi::Screen kind;
};

// The screen's motions: the dimmer darkens while the content pops in, then the back button follows; on the way out all
// three shrink and fade together.
class UITweensSelection : public Component {
public:
    static constexpr float dimmerAlpha = 0.7f;

    Ref<UISelectionScreen> panelController;
    Ref<Image> imageBackgroundDimmer;
    Ref<SceneObject> rtContent;
    Ref<CanvasGroup> cgContent;
    Ref<SceneObject> rtButtonBack;
    Ref<CanvasGroup> cgButtonBack;

    void Bind(Fields& fields) override;

    void AnimateIn(bool ignoreAnimations);
    void AnimateOut(bool ignoreAnimations);

private:
    void Prepare(bool ignoreAnimations);
};

class UIScreenWorldSelect : public UISelectionScreen {
public:
    UIScreenWorldSelect() : UISelectionScreen(TamblinUi::Screen::WorldSelect) {}
};

// The car screen lifts the coin counter above its dimmer while it is shown, so the player sees what a car costs.
class UIScreenCarSelect : public UISelectionScreen {
public:
    UIScreenCarSelect() : UISelectionScreen(TamblinUi::Screen::CarSelect) {}

    void AnimateIn(bool ignoreAnimations) override;
    void AnimateOutFinished() override;
};

class UITweensWorldSelect : public UITweensSelection {};
class UITweensCarSelect : public UITweensSelection {};

}  // namespace Pelmora
