#pragma once

#include <stack>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/PanelKinds.h"

// The navigator: one current screen and a stack of open popups, every change animated and serialised. While anything
// animates the view is Tweening, and requests are refused or deferred. Panels report the end of each animation back.
namespace Pelmora::TamblinUi {

class PanelsManager : public Component {
public:
    using ViewType = TamblinUi::ViewType;
    using Screen = TamblinUi::Screen;
    using Popup = TamblinUi::Popup;

    // The last one created; Instance() finds or makes one on the root object "TamblinUI" when there is none.
    static inline Ref<PanelsManager> instance;
    static PanelsManager& Instance();

    // Every button of the game ignores taps while this is Tweening.
    ViewType currentViewType = ViewType::Unspecified;
    Screen currentScreen = Screen::None;
    Screen nextScreen = Screen::None;
    Screen previousScreen = Screen::None;
    Popup currentPopup = Popup::None;     // the top of the stack
    Popup nextPopupToShow = Popup::None;  // the one request waiting for the view to settle
    bool isHidingPopupWithScreenChange = false;
    bool isHidingPopupWithShowScreenOnFront = false;
    bool ignoreAnimations = false;  // of the running change
    bool screenOnFrontActive = false;
    bool useDebug = false;  // traces every step on the console

    // Callbacks of the running change, each run at most once.
    Action onScreenAnimateOut;
    Action onScreenAnimateOutFinished;
    Action onScreenAnimateIn;
    Action onScreenAnimateInFinished;

    std::stack<Popup> activePopups;  // top = front-most

    void Bind(Fields& fields) override;

    // Animates the current screen out and `nextScreen` in. With a popup open, the popups close first.
    void ChangeScreen(Screen nextScreen, bool ignoreAnimations = false, Action onScreenAnimateOut = {},
                      Action onScreenAnimateOutFinished = {}, Action onScreenAnimateIn = {},
                      Action onScreenAnimateInFinished = {});
    // Opens `popup` on top, or keeps it as the pending request while the view is not settled.
    void ShowPopup(Popup popup);
    void DismissCurrentPopup();

    // Shows a screen over the current one without closing it, and takes it away again.
    void ShowScreenOnFront(Screen screen, bool ignoreAnimations = false, Action onScreenAnimateOut = {},
                           Action onScreenAnimateOutFinished = {}, Action onScreenAnimateIn = {},
                           Action onScreenAnimateInFinished = {});
    void HideScreenOnFront(bool ignoreAnimations, Action actionOnAnimateOutFinished = {});

    // Reports from the panels.
    void SetCurrentPanelData(ViewType viewType, Screen screen);
    void SetCurrentPanelData(ViewType viewType, Popup popup);
    void ScreenAnimateOutFinished();
    void ScreenAnimateInFinished();
    void PopupAnimateInFinished();
    void PopupAnimateOutFinished();

    // Steps of a change that must first close the popups.
    void HidePopupAndChangeScreen(Popup popup);
    void HidePopupAndShowScreenOnFront(Popup popup, Screen screen);

protected:
    void OnCreate() override { instance = this; }

private:
    void Trace(const std::string& line) const;
};

}  // namespace Pelmora::TamblinUi
