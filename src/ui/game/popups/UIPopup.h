#pragma once

#include "engine/core/Ref.h"
#include "ui/toolkit/PanelContracts.h"
#include "ui/toolkit/PanelKinds.h"

namespace Pelmora {

class UITweensPopup;

// What every popup of the game shares: its tween controller, the report of its entry and exit to the navigator, a
// dismissal that waits for the view to settle, and the popup sound. A popup adds its content and its buttons, which
// it listens to while it is enabled.
class UIPopup : public TamblinUi::PopupPanel {
public:
    Ref<UITweensPopup> tweensController;
    bool isSetTweensController = false;

    void Bind(Fields& fields) override;

    // Fills the content (FillContent), tweens in, and plays the popup sound where the popup has one.
    void AnimateIn(bool ignoreAnimations) override;
    // Does nothing while the navigator is tweening; otherwise sets it tweening and tweens out.
    void DismissPopup() override;
    // Called by the tween controller at the end of the entry and, after it hid the object, of the exit.
    virtual void AnimateInFinished();
    virtual void AnimateOutFinished();

    void SetupTweensController();

    static bool IsTweening();

protected:
    // The navigator's value that this popup reports as current once it stands shown.
    virtual TamblinUi::Popup Kind() const = 0;
    virtual bool PlaysPopupSound() const { return true; }
    // Brings the content up to date; run after the entry has started, so the popup is active.
    virtual void FillContent() {}

    // Sets the navigator tweening and starts the exit: the part of a dismissal after its check.
    void TweenOut();
    static void PlayPopupSound();

    void OnCreate() override { SetupTweensController(); }
};

}  // namespace Pelmora
