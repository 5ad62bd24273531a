/*
 * Switches the touch panel, and the back button's state only on request: Enable(true) followed by
 * Disable(false) lifts the panel but leaves the back button disabled.
 */
#include "ui/toolkit/UITouchBlocker.h"

#include "ui/toolkit/BackButtonController.h"

namespace Pelmora::TamblinUi {

void UITouchBlocker::Enable(bool disableBackButton) {
    SetObjectActive(true);
    if (disableBackButton)
        BackButtonController::Instance().currentBackState = BackButtonController::BackState::Disabled;
}

void UITouchBlocker::Disable(bool enableBackButton) {
    SetObjectActive(false);
    if (enableBackButton) BackButtonController::Instance().currentBackState = BackButtonController::BackState::Enabled;
}

}  // namespace Pelmora::TamblinUi
