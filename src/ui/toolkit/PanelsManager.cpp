/*
 * Moves the interface between screens and popups as a state machine around currentViewType. A
 * request marks the view as Tweening and starts a panel's animation; the panel later reports back
 * through SetCurrentPanelData and the methods for finished animations, which settle the view, run
 * the stored actions and start what comes next. During a tween a requested popup waits in
 * nextPopupToShow, while a change of screen is not carried out. Open popups lie on the
 * activePopups stack, the topmost being the one to close first.
 */
#include "ui/toolkit/PanelsManager.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "sdk/game/Analytics.h"
#include "ui/toolkit/PanelContracts.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr const char* rootObjectName = "TamblinUI";

const char* Flag(bool value) {
    return value ? "True" : "False";
}

void AnimateScreenIn(PanelsManager::Screen screen, bool ignoreAnimations) {
    if (screen == Screen::None || screen == Screen::Intro) return;
    if (ScreenPanel* panel = Panels::ScreenPanelOf(screen)) panel->AnimateIn(ignoreAnimations);
}

// Unlike the entry, the exit does not skip the intro, which has to leave when the game screen
// follows it.
void AnimateScreenOut(PanelsManager::Screen screen, bool ignoreAnimations) {
    if (ScreenPanel* panel = Panels::ScreenPanelOf(screen)) panel->AnimateOut(ignoreAnimations);
}

void DismissPopupPanel(PanelsManager::Popup popup) {
    if (PopupPanel* panel = Panels::PopupPanelOf(popup)) panel->DismissPopup();
}

}  // namespace

PanelsManager& PanelsManager::Instance() {
    if (!instance) instance = &Scenes::FindOrCreate<PanelsManager>(rootObjectName);
    return *instance;
}

void PanelsManager::Bind(Fields& fields) {
    PELMORA_BIND(fields, useDebug);
}

// Writes to the error channel, and only when the layout sets useDebug; callers build the line
// either way.
void PanelsManager::Trace(const std::string& line) const {
    if (useDebug) Console::Error("TAMBLIN UI: " + line);
}

void PanelsManager::ChangeScreen(Screen screen, bool ignore, Action animateOut, Action animateOutFinished,
                                 Action animateIn, Action animateInFinished) {
    // The request's settings are kept even when it is then dropped.
    ignoreAnimations = ignore;
    // Each request replaces the four actions of the one before; they are not chained.
    onScreenAnimateOut = std::move(animateOut);
    onScreenAnimateOutFinished = std::move(animateOutFinished);
    onScreenAnimateIn = std::move(animateIn);
    onScreenAnimateInFinished = std::move(animateInFinished);
    Trace(Format("ChangeScreen | nextScreen:{} ignoreAnimations: {}", NameOf(screen), Flag(ignore)));
    Trace(Format("currentViewType: {}", NameOf(currentViewType)));

    switch (currentViewType) {
        case ViewType::Screen:
            if (screen == currentScreen) return;
            nextScreen = screen;
            // Set before the exit starts, because an exit that ends inside the call reports back
            // at once and may already settle the next screen, which a later assignment would undo.
            // For None the view stays Screen, as no entry follows that could settle it.
            currentViewType = screen == Screen::None ? ViewType::Screen : ViewType::Tweening;
            AnimateScreenOut(currentScreen, ignoreAnimations);
            InvokeOnce(onScreenAnimateOut);
            break;
        case ViewType::Popup:
            // The target waits in nextScreen while the popup closes; PopupAnimateOutFinished then
            // calls ChangeScreen again with it.
            nextScreen = screen;
            HidePopupAndChangeScreen(currentPopup);
            break;
        case ViewType::Tweening:
        case ViewType::Unspecified: break;
    }
}

void PanelsManager::HidePopupAndChangeScreen(Popup popup) {
    Trace(Format("HidePopupAndChangeScreen | popup:{}", NameOf(popup)));
    if (currentViewType != ViewType::Popup) return;
    // The popup must be dismissed before the view is marked as Tweening, since DismissPopup
    // returns at once during a tween and the popup would stay open.
    DismissPopupPanel(popup);
    currentViewType = ViewType::Tweening;
    isHidingPopupWithScreenChange = true;
}

void PanelsManager::ShowScreenOnFront(Screen screen, bool ignore, Action animateOut, Action animateOutFinished,
                                      Action animateIn, Action animateInFinished) {
    // Returns before anything is stored, so a request made during a tween leaves the settings of
    // the running transition alone.
    if (currentViewType == ViewType::Tweening) return;
    ignoreAnimations = ignore;
    onScreenAnimateOut = std::move(animateOut);
    onScreenAnimateOutFinished = std::move(animateOutFinished);
    onScreenAnimateIn = std::move(animateIn);
    onScreenAnimateInFinished = std::move(animateInFinished);
    Trace(Format("ChangeScreen | nextScreen:{} ignoreAnimations: {}", NameOf(nextScreen), Flag(ignore)));
    Trace(Format("currentViewType: {}", NameOf(currentViewType)));

    if (currentViewType == ViewType::Screen) {
        currentViewType = ViewType::Tweening;
        // The current screen gets no exit and stays beneath. This flag tells
        // ScreenAnimateOutFinished to return to it instead of entering nextScreen.
        screenOnFrontActive = true;
        AnimateScreenIn(screen, ignoreAnimations);
    } else if (currentViewType == ViewType::Popup) {
        HidePopupAndShowScreenOnFront(currentPopup, screen);
    }
}

void PanelsManager::HidePopupAndShowScreenOnFront(Popup popup, Screen screen) {
    Trace(Format("HidePopupAndShowScreenOnTop | popup:{}", NameOf(popup)));
    if (currentViewType != ViewType::Popup) return;
    nextScreen = screen;
    DismissPopupPanel(popup);
    currentViewType = ViewType::Tweening;
    isHidingPopupWithShowScreenOnFront = true;
}

void PanelsManager::HideScreenOnFront(bool ignore, Action actionOnAnimateOutFinished) {
    if (!screenOnFrontActive) return;
    // Both run when the front screen has finished its exit: the one stored when it was shown, then this one.
    if (actionOnAnimateOutFinished) {
        // The capture moves the stored action out before the wrapper is assigned to the same
        // member, so the wrapper holds the earlier action and not itself.
        onScreenAnimateOutFinished = [stored = std::move(onScreenAnimateOutFinished),
                                      given = std::move(actionOnAnimateOutFinished)] {
            InvokeIfSet(stored);
            given();
        };
    }
    currentViewType = ViewType::Tweening;
    AnimateScreenOut(currentScreen, ignore);
    InvokeOnce(onScreenAnimateOut);
}

void PanelsManager::SetCurrentPanelData(ViewType viewType, Screen screen) {
    Trace(Format("SetCurrentPanelData | viewType:{} screen: {}", NameOf(viewType), NameOf(screen)));
    // Remembers one step back, which is what a front screen needs: with the world selection shown
    // over the game, previousScreen is Game and currentScreen is WorldSelect until the front
    // screen leaves.
    previousScreen = currentScreen;
    currentViewType = viewType;
    currentScreen = screen;
}

void PanelsManager::SetCurrentPanelData(ViewType viewType, Popup popup) {
    Trace(Format("SetCurrentPanelData | viewType:{} popup: {}", NameOf(viewType), NameOf(popup)));
    // The screen fields stay as they are, so the screen under the popup is still known when the
    // popup closes.
    currentPopup = popup;
    currentViewType = viewType;
    if (viewType == ViewType::Popup) PopupAnimateInFinished();
}

void PanelsManager::ScreenAnimateOutFinished() {
    Trace(Format("ScreenAnimateOutFinished | nextScreen:{}", NameOf(nextScreen)));
    // The action for the finished exit runs before the one for the entry, and both run before the
    // next screen starts to move. They run for a front screen as well.
    InvokeOnce(onScreenAnimateOutFinished);
    InvokeOnce(onScreenAnimateIn);
    if (screenOnFrontActive) {
        screenOnFrontActive = false;
        currentViewType = ViewType::Screen;
        // The screen beneath never left, so it becomes current again without an entry animation.
        currentScreen = previousScreen;
        return;
    }
    AnimateScreenIn(nextScreen, ignoreAnimations);
}

void PanelsManager::ScreenAnimateInFinished() {
    Trace("ScreenAnimateInFinished");
    Trace(Format("nextPopupToShow {}", NameOf(nextPopupToShow)));
    // Reset before the action runs: an action that asks for another screen stores new values in
    // these fields, and a later reset would wipe them.
    ignoreAnimations = false;
    nextScreen = Screen::None;
    InvokeOnce(onScreenAnimateInFinished);
    // Reports currentScreen, so the screen must have called SetCurrentPanelData before it
    // announces the end of its entry.
    Analytics::OnScreenView(currentScreen);
    if (nextPopupToShow != Popup::None) {
        // The slot is emptied before the call because ShowPopup may fill it again when the view is
        // not settled; clearing it afterwards would lose the popup.
        const Popup pending = std::exchange(nextPopupToShow, Popup::None);
        ShowPopup(pending);
    }
    if (UITouchBlocker* blocker = Panels::touchBlocker.Get()) blocker->Disable(true);
}

void PanelsManager::ShowPopup(Popup popup) {
    Trace(Format("ShowPopup | popup:{}", NameOf(popup)));
    if (currentViewType == ViewType::Unspecified || currentViewType == ViewType::Tweening ||
        currentScreen == Screen::Intro) {
        // There is one slot, so a later request replaces a popup that is still waiting.
        nextPopupToShow = popup;
        return;
    }
    PopupPanel* panel = Panels::PopupPanelOf(popup);
    if (!panel) return;
    // Takes the stack's size before the push: the first popup gets order 0, one opened over it
    // gets 1 and is drawn in front.
    if (panel->canvas) panel->canvas->sortingOrder = int(activePopups.size());
    activePopups.push(popup);
    currentViewType = ViewType::Tweening;
    panel->AnimateIn(false);
}

void PanelsManager::PopupAnimateInFinished() {
    Trace(Format("PopupAnimateInFinished | nextPopupToShow:{}", NameOf(nextPopupToShow)));
    Analytics::OnPopupView(currentPopup);
    if (nextPopupToShow != Popup::None) {
        const Popup pending = std::exchange(nextPopupToShow, Popup::None);
        ShowPopup(pending);
    }
    currentViewType = ViewType::Popup;
}

void PanelsManager::DismissCurrentPopup() {
    if (currentViewType == ViewType::Tweening) return;
    if (activePopups.empty()) {
        Trace("No active popus to dismiss");
        return;
    }
    Trace(Format("Dismiss Popup | popup: {}", NameOf(activePopups.top())));
    // Dismissed first and marked as Tweening second, for the same reason as in
    // HidePopupAndChangeScreen.
    DismissPopupPanel(activePopups.top());
    currentViewType = ViewType::Tweening;
}

void PanelsManager::PopupAnimateOutFinished() {
    Trace("PopupAnimateOutFinished");
    // Another popup lies below, so it becomes current without a new entry. With LanguageSelection
    // over Settings, the pop leaves Settings on top and the view stays Popup.
    if (activePopups.size() > 1) {
        currentViewType = ViewType::Popup;
        activePopups.pop();
        currentPopup = activePopups.top();
        nextPopupToShow = Popup::None;
        return;
    }
    if (!activePopups.empty()) activePopups.pop();
    // The view must be Screen before the postponed request is repeated below; as Popup,
    // ChangeScreen would try to hide a popup again.
    currentViewType = ViewType::Screen;
    currentPopup = Popup::None;
    nextPopupToShow = Popup::None;
    if (isHidingPopupWithScreenChange) {
        // Cleared before the call, so that closing a later popup does not repeat this change of
        // screen.
        isHidingPopupWithScreenChange = false;
        ChangeScreen(nextScreen);
    } else if (isHidingPopupWithShowScreenOnFront) {
        isHidingPopupWithShowScreenOnFront = false;
        ShowScreenOnFront(nextScreen);
    }
}

}  // namespace Pelmora::TamblinUi
