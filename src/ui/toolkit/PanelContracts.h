#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Canvas;
}

// What the navigator asks of the panels it moves. A screen or popup component derives from one of these; the navigator
// reaches it through the registry and learns of the end of each animation through its report operations.
namespace Pelmora::TamblinUi {

class ScreenPanel : public Component {
public:
    // Activates and prepares the screen and starts its entry; with `ignoreAnimations` the entry ends inside the call.
    // At the end the screen calls PanelsManager::SetCurrentPanelData(ViewType::Screen, itself) and then
    // ScreenAnimateInFinished(). The intro is never entered, so it keeps this empty default.
    virtual void AnimateIn(bool /*ignoreAnimations*/) {}
    // Starts the exit; at its end the screen deactivates its object and calls ScreenAnimateOutFinished().
    virtual void AnimateOut(bool ignoreAnimations) = 0;
    // The back key, while this screen is current and settled: the game screen tries to quit, the result screen
    // continues, the world and car selections go back. The intro is never asked.
    virtual void OnBackKey() {}
    // The intro's opening, started by the registry in its first frame: after a pause it changes to the game screen.
    virtual void Init() {}
};

class PopupPanel : public Component {
public:
    // The popup's own canvas, whose sorting order the navigator sets so that later popups draw over earlier ones.
    Ref<Canvas> canvas;

    // Starts the entry; at its end the popup calls PanelsManager::SetCurrentPanelData(ViewType::Popup, itself).
    virtual void AnimateIn(bool ignoreAnimations) = 0;
    // Returns at once while the navigator is tweening; otherwise sets it tweening and starts the exit. At the end the
    // popup deactivates its object and calls PanelsManager::PopupAnimateOutFinished().
    virtual void DismissPopup() = 0;
};

}  // namespace Pelmora::TamblinUi
