/*
 * Provides a small interface scene in which navigation can be tested without the real panels.
 * TestScreen and TestPopup replace each animation with a fixed delay and then report back to
 * PanelsManager, which drives the next step. A screen change therefore runs from AnimateOut
 * through ScreenAnimateOutFinished to the next panel's AnimateIn and ScreenAnimateInFinished.
 * NavigatorTest builds the panels, enters them in the Panels registry and keeps maps for reaching
 * them by enum value.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "ui/toolkit/BackButtonController.h"
#include "ui/toolkit/PanelContracts.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora::TamblinUi {

// Each entry and exit of these panels takes `animationSeconds` of scaled time, or ends inside the call when told to
// ignore animations, and reports to the navigator as the game's panels do.
inline constexpr float animationSeconds = 0.25f;

// A screen that reports under the value stored in it and counts the back keys it receives.
class TestScreen : public ScreenPanel {
public:
    // AddScreen fills this in after the component is added. It must be set before the first entry,
    // or the navigator would be told None.
    Screen screen = Screen::None;
    int backKeys = 0;

    // The object is activated before the delay, so the screen counts as shown during its entry.
    // The navigator learns the new current screen before it hears that the entry ended, so
    // whatever runs on that signal already sees the new value.
    void AnimateIn(bool ignoreAnimations) override {
        SetObjectActive(true);
        Finish(ignoreAnimations, [this] {
            PanelsManager::Instance().SetCurrentPanelData(ViewType::Screen, screen);
            PanelsManager::Instance().ScreenAnimateInFinished();
        });
    }
    // The screen stays active through the delay and is hidden before the report, so the old screen
    // is already gone when the navigator goes on from there.
    void AnimateOut(bool ignoreAnimations) override {
        Finish(ignoreAnimations, [this] {
            SetObjectActive(false);
            PanelsManager::Instance().ScreenAnimateOutFinished();
        });
    }
    void OnBackKey() override { ++backKeys; }

private:
    // With atOnce the end runs inside the caller's own call, so an exit and the entry that follows
    // it can nest within one ChangeScreen. Otherwise a timer takes over the action.
    void Finish(bool atOnce, Action end) {
        if (atOnce) {
            end();
        } else {
            CallAfter(animationSeconds, std::move(end));
        }
    }
};

// A popup that takes its delay for every entry and exit, whatever flag it is given.
class TestPopup : public PopupPanel {
public:
    Popup popup = Popup::None;

    // The popup becomes current only when the delay ends. Until then it is active but not yet
    // reported.
    void AnimateIn(bool) override {
        SetObjectActive(true);
        CallAfter(animationSeconds, [this] { PanelsManager::Instance().SetCurrentPanelData(ViewType::Popup, popup); });
    }
    void DismissPopup() override {
        PanelsManager& navigator = PanelsManager::Instance();
        // A second dismissal during a transition would start another timer and report the same
        // exit twice, so it is ignored.
        if (navigator.currentViewType == ViewType::Tweening) return;
        navigator.currentViewType = ViewType::Tweening;
        CallAfter(animationSeconds, [this] {
            SetObjectActive(false);
            PanelsManager::Instance().PopupAnimateOutFinished();
        });
    }
};

// The interface scene with every screen, five popups and the touch blocker, settled on the intro.
class NavigatorTest : public EngineTest {
protected:
    NavigatorTest() {
        {
            // The panels and the registry's references are all in place before this scope closes
            // and the first frames run.
            Construction together;
            SceneObject& root = SceneObject::Create("TamblinUI");
            root.Add<PanelsManager>();
            root.Add<BackButtonController>();
            SceneObject& canvasObject = SceneObject::CreateRect("Canvas");
            canvasObject.Add<Canvas>();
            auto& registry = canvasObject.Add<Panels>();
            registry._intro = &AddScreen(canvasObject, Screen::Intro);
            registry._game = &AddScreen(canvasObject, Screen::Game);
            registry._result = &AddScreen(canvasObject, Screen::Result);
            registry._worldSelect = &AddScreen(canvasObject, Screen::WorldSelect);
            registry._carSelect = &AddScreen(canvasObject, Screen::CarSelect);
            registry._freeCar = &AddPopup(canvasObject, Popup::FreeCar);
            registry._rate = &AddPopup(canvasObject, Popup::Rate);
            registry._settings = &AddPopup(canvasObject, Popup::Settings);
            registry._nationalitySelection = &AddPopup(canvasObject, Popup::NationalitySelection);
            registry._languageSelection = &AddPopup(canvasObject, Popup::LanguageSelection);
            SceneObject& blocker = SceneObject::CreateRect("Touch Blocker", &canvasObject);
            blocker.Add<UITouchBlocker>();
            registry._touchBlocker = &blocker;
        }
        RunFrames();
    }

    PanelsManager& Navigator() const { return PanelsManager::Instance(); }
    // The lookup throws std::out_of_range for a value that was never added, such as Screen::None.
    TestScreen& ScreenOf(Screen screen) { return *screens.at(screen); }
    TestPopup& PopupOf(Popup popup) { return *popups.at(popup); }

    // Long enough for any chain of entries and exits to settle.
    void Settle() { RunSeconds(4 * animationSeconds + 0.1f); }

    // Settling takes 4 * 0.25 + 0.1 = 1.1 seconds, while an exit and an entry need 0.5.
    void ChangeTo(Screen screen) {
        Navigator().ChangeScreen(screen);
        Settle();
    }

    // These pointers don't own the panels. The components belong to their scene objects.
    std::map<Screen, TestScreen*> screens;
    std::map<Popup, TestPopup*> popups;

private:
    SceneObject& AddScreen(SceneObject& parent, Screen screen) {
        SceneObject& object = SceneObject::CreateRect(std::string(NameOfScreen(screen)), &parent);
        screens[screen] = &object.Add<TestScreen>();
        screens[screen]->screen = screen;
        return object;
    }
    SceneObject& AddPopup(SceneObject& parent, Popup popup) {
        SceneObject& object = SceneObject::CreateRect("Popup " + std::to_string(int(popup)), &parent);
        // Each popup has its own sorting, so that stacked popups can be ordered apart from the
        // main canvas.
        object.Add<Canvas>().overrideSorting = true;
        popups[popup] = &object.Add<TestPopup>();
        popups[popup]->popup = popup;
        // The tests read the sorting order through this pointer.
        popups[popup]->canvas = object.Find<Canvas>();
        return object;
    }
    static std::string NameOfScreen(Screen screen) { return "Screen " + std::to_string(int(screen)); }
};

}  // namespace Pelmora::TamblinUi
